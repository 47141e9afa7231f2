<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Controls</name>
    <message>
        <location filename="../src/platform/controls/FileDialogs.cpp" line="+109"/>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 已存在。要替换它吗？</translation>
    </message>
    <message>
        <location filename="../src/platform/controls/RichEdit.cpp" line="+39"/>
        <source>Wrapping lines…</source>
        <translation>正在自动换行…</translation>
    </message>
    <message>
        <location filename="../src/platform/controls/ToolBar.cpp" line="+23"/>
        <source>Toolbar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>More buttons</source>
        <translation>更多按钮</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <location filename="../src/platform/document/TextDocument.cpp" line="+20"/>
        <source>Reading %1…</source>
        <translation>正在读取 %1…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saving %1…</source>
        <translation>正在保存 %1…</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Too late to cancel: the file is saved.</source>
        <translation>来不及取消了：文件已保存。</translation>
    </message>
    <message>
        <location filename="../src/platform/document/TextWork.cpp" line="+8"/>
        <source>Working on the text…</source>
        <translation>正在处理文本…</translation>
    </message>
    <message>
        <location filename="../src/platform/document/PageBytes.cpp" line="+14"/>
        <source>This text is %1, which has no %2; nothing was changed.</source>
        <translation>此文本的编码 %1 中没有 %2；未做任何更改。</translation>
    </message>
</context>
<context>
    <name>EncodingField</name>
    <message numerus="yes">
        <location filename="../src/gui/EncodingField.cpp" line="+31"/>
        <source>%1, %2 bytes not UTF-8</source>
        <translation>
            <numerusform>%1，%2 个字节不是 UTF-8</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reopen with Encoding</source>
        <translation>以其他编码重新打开</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Encoding: %1</source>
        <translation>编码：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The text&apos;s encoding; click to reopen the file in another</source>
        <translation>文本的编码；单击可用其他编码重新打开文件</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%1 bytes of this file are not UTF-8; they are kept as they are.</source>
        <translation>
            <numerusform>此文件有 %1 个字节不是 UTF-8，将原样保留。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The text has changes that are not saved. Read %1 again as %2 and lose them?</source>
        <translation>文本有未保存的更改。要以 %2 重新读取 %1 并放弃这些更改吗？</translation>
    </message>
</context>
<context>
    <name>EncodingGroups</name>
    <message>
        <location filename="../src/platform/codepages/EncodingGroups.cpp" line="+16"/>
        <source>Arabic</source>
        <translation>阿拉伯语</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baltic</source>
        <translation>波罗的语</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Celtic</source>
        <translation>凯尔特语</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central European</source>
        <translation>中欧</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>East Asian</source>
        <translation>东亚</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cyrillic</source>
        <translation>西里尔文</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Greek</source>
        <translation>希腊语</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hebrew</source>
        <translation>希伯来语</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nordic</source>
        <translation>北欧</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern European</source>
        <translation>南欧</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thai</source>
        <translation>泰语</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turkish</source>
        <translation>土耳其语</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vietnamese</source>
        <translation>越南语</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western European</source>
        <translation>西欧</translation>
    </message>
</context>
<context>
    <name>Encodings</name>
    <message>
        <location filename="../src/platform/codepages/EncodingNames.cpp" line="+11"/>
        <source>Bytes as Latin-1</source>
        <translation>按 Latin-1 显示的字节</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>UTF-8 with BOM</source>
        <translation>带 BOM 的 UTF-8</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Code page %1</source>
        <translation>代码页 %1</translation>
    </message>
</context>
<context>
    <name>Exception</name>
    <message>
        <location filename="../src/platform/errors/Exceptions.cpp" line="+11"/>
        <source>Operation aborted</source>
        <translation>操作已中止</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot open file %1: %2</source>
        <translation>无法打开文件 %1：%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot create file %1: %2</source>
        <translation>无法创建文件 %1：%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot read file %1: %2</source>
        <translation>无法读取文件 %1：%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to Save Stream: cannot write %1: %2</source>
        <translation>保存失败：无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <location filename="../src/platform/files/FileContent.cpp" line="+117"/>
        <source>the file is UTF-16, which holds characters only, and the text has bytes that are not UTF-8 characters</source>
        <translation>该文件为 UTF-16 编码，只能容纳字符，而文本中有不构成 UTF-8 字符的字节</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file is UTF-32, which holds characters only, and the text has bytes that are not UTF-8 characters</source>
        <translation>该文件为 UTF-32 编码，只能容纳字符，而文本中有不构成 UTF-8 字符的字节</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>the file is %1, which has no %2</source>
        <translation>该文件为 %1 编码，其中没有 %2</translation>
    </message>
    <message>
        <location filename="../src/platform/files/InPlaceWrite.cpp" line="+36"/>
        <source>cannot keep a copy of the old content: %1</source>
        <translation>无法保留旧内容的副本：%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the old content is back</source>
        <translation>旧内容已恢复</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1; %2</source>
        <extracomment>%1 is why writing failed, %2 what became of the file&apos;s old content.</extracomment>
        <translation>%1；%2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>cannot read the old content first: %1</source>
        <translation>无法事先读取旧内容：%1</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>the old content is kept in %1</source>
        <translation>旧内容保留在 %1 中</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>cancelled; %1</source>
        <translation>已取消；%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>out of memory; %1</source>
        <translation>内存不足；%1</translation>
    </message>
    <message>
        <location filename="../src/platform/files/PlainTextFile.cpp" line="+64"/>
        <location line="+25"/>
        <source>it is a folder</source>
        <translation>这是一个文件夹</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+27"/>
        <source>not a regular file</source>
        <translation>这不是普通文件</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>its code page %1 is not one this program knows</source>
        <translation>本程序无法识别其代码页 %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>its length, an odd number of bytes, cannot be UTF-16 text, whose characters take two bytes or four</source>
        <translation>其长度为奇数个字节，不可能是 UTF-16 文本，因为 UTF-16 的每个字符占两个或四个字节</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is marked as UTF-32 but holds a number of bytes that is not a multiple of four, so it is not UTF-32 text</source>
        <translation>它标记为 UTF-32，但字节数不是四的倍数，因此不是 UTF-32 文本</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its length, not a multiple of four bytes, cannot be UTF-32 text, whose characters take four bytes each</source>
        <translation>其长度不是四字节的倍数，不可能是 UTF-32 文本，因为 UTF-32 的每个字符占四个字节</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>it is not %1 as this program writes it, so a save would change its bytes</source>
        <translation>它不是本程序所写的 %1 形式，保存会改变它的字节</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>larger than this machine&apos;s memory</source>
        <translation>超出本机的内存容量</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>larger than the 2 GB a text may have on this system</source>
        <translation>超出了本系统上文本的 2 GB 上限</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+5"/>
        <source>the file changed while it was read</source>
        <translation>文件在读取期间发生了更改</translation>
    </message>
    <message>
        <location filename="../src/platform/files/WindowsFiles.cpp" line="+25"/>
        <source>error %1</source>
        <translation>错误 %1</translation>
    </message>
    <message>
        <location filename="../src/platform/files/PlainTextFile.cpp" line="-209"/>
        <source>it is marked as UTF-16 but holds an odd number of bytes, so it is not UTF-16 text</source>
        <translation>它标记为 UTF-16，但字节数为奇数，因此不是 UTF-16 文本</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <location filename="../src/platform/journal/JournalFolderPosix.cpp" line="+22"/>
        <source>there is no home folder</source>
        <translation>没有主文件夹</translation>
    </message>
    <message>
        <location filename="../src/platform/journal/JournalFolderWindows.cpp" line="+13"/>
        <source>there is no local application data folder</source>
        <translation>没有本地应用程序数据文件夹</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: cannot be made</source>
        <translation>%1：无法创建</translation>
    </message>
    <message>
        <location filename="../src/platform/journal/JournalRecords.cpp" line="+291"/>
        <source>It is not a journal of unsaved text.</source>
        <translation>这不是未保存文本的日志。</translation>
    </message>
    <message>
        <location filename="../src/platform/journal/JournalReplay.cpp" line="+92"/>
        <source>The journal does not fit the text it describes; what came before that place was restored.</source>
        <translation>日志与其所描述的文本不符；已恢复出错位置之前的内容。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The unsaved text was made from %1, which has changed or is gone since; nothing was restored.</source>
        <translation>未保存的文本源自 %1，而该文件此后已更改或已不存在；未恢复任何内容。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The unsaved text was made from %1, which holds another text now; nothing was restored.</source>
        <translation>未保存的文本源自 %1，而该文件现在的内容已不同；未恢复任何内容。</translation>
    </message>
    <message>
        <location filename="../src/platform/journal/LockedFile.cpp" line="+32"/>
        <location filename="../src/platform/journal/LockedFilePosix.cpp" line="+75"/>
        <location line="+14"/>
        <location filename="../src/platform/journal/LockedFileWindows.cpp" line="+78"/>
        <location line="+16"/>
        <source>Cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>larger than this machine&apos;s memory</source>
        <translation>超出本机的内存容量</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <location filename="../src/platform/pictures/JpegPicture.cpp" line="+74"/>
        <source>Cannot read the JPEG picture: %1</source>
        <translation>无法读取 JPEG 图片：%1</translation>
    </message>
</context>
<context>
    <name>RestoreUnsavedText</name>
    <message numerus="yes">
        <location filename="../src/gui/RestoreUnsavedText.cpp" line="+31"/>
        <source>Quirlpad ended without closing on %1, with unsaved text (%2 lines; typed). Restore it?</source>
        <extracomment>%1 is the date and time, %2 the number of lines.</extracomment>
        <translation>
            <numerusform>Quirlpad 上次于 %1 未正常关闭即已结束，留下了未保存的文本（%2 行；手动输入）。要恢复这些文本吗？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Quirlpad ended without closing on %1, with unsaved text (%2 lines; from %3). Restore it?</source>
        <extracomment>%1 is the date and time, %2 the number of lines, %3 the file&apos;s name.</extracomment>
        <translation>
            <numerusform>Quirlpad 上次于 %1 未正常关闭即已结束，留下了未保存的文本（%2 行；来自 %3）。要恢复这些文本吗？</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Part of the unsaved text could not be read back: its journal is damaged from byte %1 of %2 on, and only what came before is restored.</source>
        <extracomment>%1 is where the damage begins, %2 the journal&apos;s size, both in bytes.</extracomment>
        <translation>部分未保存的文本无法读回：其日志从第 %1 个字节起已损坏（共 %2 个字节），只会恢复此前的内容。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Quirlpad ended while it was saving %1, before the save was finished, so the file may hold only part of the new text. Its old content is kept in %2. Restore the unsaved text in the window, and the old content in the file?</source>
        <extracomment>%1 is the file that was being saved, %2 the file its old content is kept in.</extracomment>
        <translation>Quirlpad 在保存 %1 时、保存完成之前就已结束，因此该文件可能只含有新文本的一部分。其旧内容保留在 %2 中。要将未保存的文本恢复到窗口中，并将旧内容恢复到文件中吗？</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Restore &amp;Both</source>
        <translation>两者都恢复(&amp;B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Old &amp;File Only</source>
        <translation>仅恢复旧文件(&amp;F)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Neither</source>
        <translation>都不恢复(&amp;N)</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>The unsaved text kept in %1 cannot be restored. %2</source>
        <translation>保留在 %1 中的未保存文本无法恢复。%2</translation>
    </message>
</context>
<context>
    <name>Runtime</name>
    <message>
        <location filename="../src/platform/runtime/ErrorBox.cpp" line="+36"/>
        <source>Out of memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unexpected error: %1</source>
        <translation>意外错误：%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected error</source>
        <translation>意外错误</translation>
    </message>
    <message>
        <location filename="../src/platform/runtime/Guarded.cpp" line="+26"/>
        <source>Cancelled, with what was asked for meanwhile.</source>
        <translation>已取消，期间请求的操作也一并取消。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancelled.</source>
        <translation>已取消。</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../src/gui/Form_main.dfm" line="+4"/>
        <source>Quirlpad</source>
        <extracomment>Caption</extracomment>
        <translation>Quirlpad</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Editor</source>
        <extracomment>AccessibleName</extracomment>
        <translation>编辑器</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+164"/>
        <location line="+29"/>
        <source>Open</source>
        <extracomment>AccessibleName
----------
Caption</extracomment>
        <translation>打开</translation>
    </message>
    <message>
        <location line="-189"/>
        <location line="+164"/>
        <location line="+30"/>
        <source>Save</source>
        <extracomment>Hint
----------
Caption</extracomment>
        <translation>保存</translation>
    </message>
    <message>
        <location line="-186"/>
        <location line="+160"/>
        <location line="+31"/>
        <source>Rot13</source>
        <extracomment>Hint
----------
Caption</extracomment>
        <translation>Rot13</translation>
    </message>
    <message>
        <location line="-187"/>
        <location line="+160"/>
        <location line="+32"/>
        <source>Rot47</source>
        <extracomment>Hint
----------
Caption</extracomment>
        <translation>Rot47</translation>
    </message>
    <message>
        <location line="-184"/>
        <location line="+198"/>
        <source>Copy</source>
        <extracomment>Hint
----------
Caption</extracomment>
        <translation>复制</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+199"/>
        <source>Cut</source>
        <extracomment>Hint
----------
Caption</extracomment>
        <translation>剪切</translation>
    </message>
    <message>
        <location line="-195"/>
        <location line="+200"/>
        <source>Paste</source>
        <extracomment>Hint
----------
Caption</extracomment>
        <translation>粘贴</translation>
    </message>
    <message>
        <location line="-192"/>
        <source>WordWrap</source>
        <extracomment>Hint</extracomment>
        <translation>自动换行</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Convert Numbers</source>
        <extracomment>Hint</extracomment>
        <translation>转换数字</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+159"/>
        <source>Close</source>
        <extracomment>Hint
----------
Caption</extracomment>
        <translation>退出</translation>
    </message>
    <message>
        <location line="-154"/>
        <source>Text</source>
        <extracomment>AccessibleName</extracomment>
        <translation>文本</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Status Bar</source>
        <extracomment>AccessibleName
----------
Hint</extracomment>
        <translation>状态栏</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+67"/>
        <location line="+57"/>
        <source>Rot13 Selection</source>
        <extracomment>Caption</extracomment>
        <translation>Rot13 转换所选内容</translation>
    </message>
    <message>
        <location line="-119"/>
        <location line="+66"/>
        <location line="+58"/>
        <source>Rot47 Selection</source>
        <extracomment>Caption</extracomment>
        <translation>Rot47 转换所选内容</translation>
    </message>
    <message>
        <location line="-111"/>
        <source>About</source>
        <extracomment>Caption</extracomment>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Text Files(*.txt)</source>
        <extracomment>a kind of file in the file dialog; keep the pattern in parentheses</extracomment>
        <translation>文本文件 (*.txt)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+5"/>
        <source>All Files(*.*)</source>
        <extracomment>a kind of file in the file dialog; keep the pattern in parentheses</extracomment>
        <translation>所有文件 (*.*)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text Files(*.txt) </source>
        <extracomment>a kind of file in the file dialog; keep the pattern in parentheses</extracomment>
        <translation>文本文件 (*.txt)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>File</source>
        <extracomment>Caption</extracomment>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Edit</source>
        <extracomment>Caption</extracomment>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <location filename="../src/gui/Form_main.cpp" line="+94"/>
        <source>Select the text to rotate first.</source>
        <translation>请先选择要转换的文本。</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <location filename="../src/gui/Unit2.dfm" line="+3"/>
        <source>About Quirlpad v.2</source>
        <extracomment>Caption</extracomment>
        <translation>关于 Quirlpad v.2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Two golden rings on a pale blue background</source>
        <extracomment>AccessibleName</extracomment>
        <translation>淡蓝色背景上的两个金色圆环</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Quirlpad v2.0a</source>
        <extracomment>Caption</extracomment>
        <translation>Quirlpad v2.0a</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;Close</source>
        <extracomment>Caption</extracomment>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <location filename="../src/gui/Unit2.cpp" line="+8"/>
        <source>Quirlpad is freeware: use it and pass it on freely, at no charge and without warranty.
Copyright © 2026 the Quirlpad developers.
https://quirlpad.example.org
quirlpad@example.org</source>
        <translation>Quirlpad 是免费软件：可自由使用和传播，不收取任何费用，也不提供任何担保。
版权所有 © 2026 Quirlpad 开发者
https://quirlpad.example.org
quirlpad@example.org</translation>
    </message>
</context>
<context>
    <name>TextView</name>
    <message>
        <location filename="../src/platform/textview/CharacterRefusal.cpp" line="+46"/>
        <source>This text is %1, which has no %2; nothing was inserted.</source>
        <translation>此文本的编码 %1 中没有 %2；未插入任何内容。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This text is not UTF-8, so each of its characters is one byte, and %1 has none; nothing was inserted.</source>
        <translation>此文本不是 UTF-8 编码，每个字符只占一个字节，而 %1 无法用一个字节表示；未插入任何内容。</translation>
    </message>
</context>
<context>
    <name>UnsavedTextJournal</name>
    <message>
        <location filename="../src/gui/UnsavedTextJournal.cpp" line="+119"/>
        <source>%1 cannot be written</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Unsaved text is not being kept: %1.</source>
        <translation>无法保留未保存的文本：%1。</translation>
    </message>
</context>
</TS>
