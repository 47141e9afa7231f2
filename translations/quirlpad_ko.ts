<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
<context>
    <name>Controls</name>
    <message>
        <location filename="../src/platform/controls/FileDialogs.cpp" line="+109"/>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 파일이 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <location filename="../src/platform/controls/RichEdit.cpp" line="+39"/>
        <source>Wrapping lines…</source>
        <translation>줄 바꾸는 중…</translation>
    </message>
    <message>
        <location filename="../src/platform/controls/ToolBar.cpp" line="+23"/>
        <source>Toolbar</source>
        <translation>도구 모음</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>More buttons</source>
        <translation>버튼 더 보기</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <location filename="../src/platform/document/TextDocument.cpp" line="+20"/>
        <source>Reading %1…</source>
        <translation>%1 읽는 중…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saving %1…</source>
        <translation>%1 저장 중…</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Too late to cancel: the file is saved.</source>
        <translation>이미 파일이 저장되어 취소할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../src/platform/document/TextWork.cpp" line="+8"/>
        <source>Working on the text…</source>
        <translation>텍스트 처리 중…</translation>
    </message>
    <message>
        <location filename="../src/platform/document/PageBytes.cpp" line="+14"/>
        <source>This text is %1, which has no %2; nothing was changed.</source>
        <translation>이 텍스트의 인코딩인 %1에는 %2 문자가 없습니다. 아무것도 바꾸지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>EncodingField</name>
    <message numerus="yes">
        <location filename="../src/gui/EncodingField.cpp" line="+31"/>
        <source>%1, %2 bytes not UTF-8</source>
        <translation>
            <numerusform>%1, UTF-8이 아닌 바이트 %2개</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reopen with Encoding</source>
        <translation>다른 인코딩으로 다시 열기</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Encoding: %1</source>
        <translation>인코딩: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The text&apos;s encoding; click to reopen the file in another</source>
        <translation>텍스트의 인코딩입니다. 클릭하면 파일을 다른 인코딩으로 다시 엽니다</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%1 bytes of this file are not UTF-8; they are kept as they are.</source>
        <translation>
            <numerusform>이 파일에 UTF-8이 아닌 바이트가 %1개 있습니다. 그대로 유지됩니다.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The text has changes that are not saved. Read %1 again as %2 and lose them?</source>
        <translation>텍스트에 저장하지 않은 변경 사항이 있습니다. 변경 사항을 버리고 %1 파일을 %2 인코딩으로 다시 읽으시겠습니까?</translation>
    </message>
</context>
<context>
    <name>EncodingGroups</name>
    <message>
        <location filename="../src/platform/codepages/EncodingGroups.cpp" line="+16"/>
        <source>Arabic</source>
        <translation>아랍어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baltic</source>
        <translation>발트어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Celtic</source>
        <translation>켈트어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central European</source>
        <translation>중앙 유럽어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>East Asian</source>
        <translation>동아시아어</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cyrillic</source>
        <translation>키릴 문자</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Greek</source>
        <translation>그리스어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hebrew</source>
        <translation>히브리어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nordic</source>
        <translation>북유럽어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern European</source>
        <translation>남유럽어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thai</source>
        <translation>태국어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turkish</source>
        <translation>터키어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vietnamese</source>
        <translation>베트남어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western European</source>
        <translation>서유럽어</translation>
    </message>
</context>
<context>
    <name>Encodings</name>
    <message>
        <location filename="../src/platform/codepages/EncodingNames.cpp" line="+11"/>
        <source>Bytes as Latin-1</source>
        <translation>Latin-1로 나타낸 바이트</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>UTF-8 with BOM</source>
        <translation>BOM이 있는 UTF-8</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Code page %1</source>
        <translation>코드 페이지 %1</translation>
    </message>
</context>
<context>
    <name>Exception</name>
    <message>
        <location filename="../src/platform/errors/Exceptions.cpp" line="+11"/>
        <source>Operation aborted</source>
        <translation>작업이 중단되었습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot open file %1: %2</source>
        <translation>%1 파일을 열 수 없습니다: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot create file %1: %2</source>
        <translation>%1 파일을 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot read file %1: %2</source>
        <translation>%1 파일을 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to Save Stream: cannot write %1: %2</source>
        <translation>저장하지 못했습니다. %1 파일에 쓸 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <location filename="../src/platform/files/FileContent.cpp" line="+117"/>
        <source>the file is UTF-16, which holds characters only, and the text has bytes that are not UTF-8 characters</source>
        <translation>파일이 문자만 담을 수 있는 UTF-16인데, 텍스트에 UTF-8 문자가 아닌 바이트가 있습니다</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file is UTF-32, which holds characters only, and the text has bytes that are not UTF-8 characters</source>
        <translation>파일이 문자만 담을 수 있는 UTF-32인데, 텍스트에 UTF-8 문자가 아닌 바이트가 있습니다</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>the file is %1, which has no %2</source>
        <translation>파일의 인코딩인 %1에는 %2 문자가 없습니다</translation>
    </message>
    <message>
        <location filename="../src/platform/files/InPlaceWrite.cpp" line="+36"/>
        <source>cannot keep a copy of the old content: %1</source>
        <translation>이전 내용의 사본을 보관할 수 없습니다: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the old content is back</source>
        <translation>이전 내용을 되돌렸습니다</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1; %2</source>
        <extracomment>%1 is why writing failed, %2 what became of the file&apos;s old content.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>cannot read the old content first: %1</source>
        <translation>먼저 이전 내용을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>the old content is kept in %1</source>
        <translation>이전 내용은 %1에 보관되어 있습니다</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>cancelled; %1</source>
        <translation>취소되었습니다. %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>out of memory; %1</source>
        <translation>메모리가 부족합니다. %1</translation>
    </message>
    <message>
        <location filename="../src/platform/files/PlainTextFile.cpp" line="+64"/>
        <location line="+25"/>
        <source>it is a folder</source>
        <translation>폴더입니다</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+27"/>
        <source>not a regular file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>its code page %1 is not one this program knows</source>
        <translation>이 프로그램에서 인식할 수 없는 코드 페이지(%1)를 사용합니다</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>its length, an odd number of bytes, cannot be UTF-16 text, whose characters take two bytes or four</source>
        <translation>길이가 홀수 바이트여서, 문자가 2바이트 또는 4바이트를 차지하는 UTF-16 텍스트일 수 없습니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is marked as UTF-32 but holds a number of bytes that is not a multiple of four, so it is not UTF-32 text</source>
        <translation>UTF-32로 표시되어 있지만 바이트 수가 4의 배수가 아니어서 UTF-32 텍스트가 아닙니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its length, not a multiple of four bytes, cannot be UTF-32 text, whose characters take four bytes each</source>
        <translation>길이가 4바이트의 배수가 아니어서, 문자마다 4바이트를 차지하는 UTF-32 텍스트일 수 없습니다</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>it is not %1 as this program writes it, so a save would change its bytes</source>
        <translation>이 프로그램이 쓰는 형태의 %1이(가) 아니므로 저장하면 바이트가 바뀝니다</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>larger than this machine&apos;s memory</source>
        <translation>이 컴퓨터의 메모리보다 큽니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>larger than the 2 GB a text may have on this system</source>
        <translation>이 시스템에서 텍스트가 가질 수 있는 2 GB보다 큽니다</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+5"/>
        <source>the file changed while it was read</source>
        <translation>읽는 동안 파일이 변경되었습니다</translation>
    </message>
    <message>
        <location filename="../src/platform/files/WindowsFiles.cpp" line="+25"/>
        <source>error %1</source>
        <translation>오류 %1</translation>
    </message>
    <message>
        <location filename="../src/platform/files/PlainTextFile.cpp" line="-209"/>
        <source>it is marked as UTF-16 but holds an odd number of bytes, so it is not UTF-16 text</source>
        <translation>UTF-16으로 표시되어 있지만 바이트 수가 홀수여서 UTF-16 텍스트가 아닙니다</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <location filename="../src/platform/journal/JournalFolderPosix.cpp" line="+22"/>
        <source>there is no home folder</source>
        <translation>홈 폴더가 없습니다</translation>
    </message>
    <message>
        <location filename="../src/platform/journal/JournalFolderWindows.cpp" line="+13"/>
        <source>there is no local application data folder</source>
        <translation>로컬 응용 프로그램 데이터 폴더가 없습니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: cannot be made</source>
        <translation>%1: 만들 수 없습니다</translation>
    </message>
    <message>
        <location filename="../src/platform/journal/JournalRecords.cpp" line="+291"/>
        <source>It is not a journal of unsaved text.</source>
        <translation>저장하지 않은 텍스트의 저널이 아닙니다.</translation>
    </message>
    <message>
        <location filename="../src/platform/journal/JournalReplay.cpp" line="+92"/>
        <source>The journal does not fit the text it describes; what came before that place was restored.</source>
        <translation>저널이 기록된 텍스트와 맞지 않습니다. 맞지 않는 지점 앞까지만 복원했습니다.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The unsaved text was made from %1, which has changed or is gone since; nothing was restored.</source>
        <translation>저장하지 않은 텍스트는 %1 파일에서 시작되었는데, 그 뒤로 이 파일이 바뀌었거나 없어졌습니다. 아무것도 복원하지 않았습니다.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The unsaved text was made from %1, which holds another text now; nothing was restored.</source>
        <translation>저장하지 않은 텍스트는 %1 파일에서 시작되었는데, 지금은 이 파일에 다른 텍스트가 들어 있습니다. 아무것도 복원하지 않았습니다.</translation>
    </message>
    <message>
        <location filename="../src/platform/journal/LockedFile.cpp" line="+32"/>
        <location filename="../src/platform/journal/LockedFilePosix.cpp" line="+75"/>
        <location line="+14"/>
        <location filename="../src/platform/journal/LockedFileWindows.cpp" line="+78"/>
        <location line="+16"/>
        <source>Cannot read %1: %2</source>
        <translation>%1 파일을 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>larger than this machine&apos;s memory</source>
        <translation>이 컴퓨터의 메모리보다 큽니다</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <location filename="../src/platform/pictures/JpegPicture.cpp" line="+74"/>
        <source>Cannot read the JPEG picture: %1</source>
        <translation>JPEG 이미지를 읽을 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>RestoreUnsavedText</name>
    <message numerus="yes">
        <location filename="../src/gui/RestoreUnsavedText.cpp" line="+31"/>
        <source>Quirlpad ended without closing on %1, with unsaved text (%2 lines; typed). Restore it?</source>
        <extracomment>%1 is the date and time, %2 the number of lines.</extracomment>
        <translation>
            <numerusform>Quirlpad가 %1에 정상적으로 닫히지 않고 종료되어, 저장하지 않은 텍스트가 남아 있습니다(%2줄, 직접 입력). 복원하시겠습니까?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Quirlpad ended without closing on %1, with unsaved text (%2 lines; from %3). Restore it?</source>
        <extracomment>%1 is the date and time, %2 the number of lines, %3 the file&apos;s name.</extracomment>
        <translation>
            <numerusform>Quirlpad가 %1에 정상적으로 닫히지 않고 종료되어, 저장하지 않은 텍스트가 남아 있습니다(%2줄, %3에서). 복원하시겠습니까?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Part of the unsaved text could not be read back: its journal is damaged from byte %1 of %2 on, and only what came before is restored.</source>
        <extracomment>%1 is where the damage begins, %2 the journal&apos;s size, both in bytes.</extracomment>
        <translation>저장하지 않은 텍스트의 일부를 다시 읽을 수 없습니다. 저널이 전체 %2바이트 중 %1바이트째부터 손상되어 그 앞부분만 복원됩니다.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Quirlpad ended while it was saving %1, before the save was finished, so the file may hold only part of the new text. Its old content is kept in %2. Restore the unsaved text in the window, and the old content in the file?</source>
        <extracomment>%1 is the file that was being saved, %2 the file its old content is kept in.</extracomment>
        <translation>Quirlpad가 %1 파일을 저장하는 중에 저장을 마치기 전에 종료되어, 이 파일에는 새 텍스트의 일부만 들어 있을 수 있습니다. 이전 내용은 %2에 보관되어 있습니다. 저장하지 않은 텍스트는 창에, 이전 내용은 파일에 복원하시겠습니까?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Restore &amp;Both</source>
        <translation>둘 다 복원(&amp;B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Old &amp;File Only</source>
        <translation>이전 파일만(&amp;F)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Neither</source>
        <translation>둘 다 안 함(&amp;N)</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>The unsaved text kept in %1 cannot be restored. %2</source>
        <translation>%1에 보관된 저장하지 않은 텍스트를 복원할 수 없습니다. %2</translation>
    </message>
</context>
<context>
    <name>Runtime</name>
    <message>
        <location filename="../src/platform/runtime/ErrorBox.cpp" line="+36"/>
        <source>Out of memory</source>
        <translation>메모리가 부족합니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unexpected error: %1</source>
        <translation>예기치 않은 오류: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected error</source>
        <translation>예기치 않은 오류가 발생했습니다</translation>
    </message>
    <message>
        <location filename="../src/platform/runtime/Guarded.cpp" line="+26"/>
        <source>Cancelled, with what was asked for meanwhile.</source>
        <translation>취소했습니다. 그동안 요청한 작업도 함께 취소했습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancelled.</source>
        <translation>취소했습니다.</translation>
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
        <translation>편집기</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+164"/>
        <location line="+29"/>
        <source>Open</source>
        <extracomment>AccessibleName
----------
Caption</extracomment>
        <translation>열기</translation>
    </message>
    <message>
        <location line="-189"/>
        <location line="+164"/>
        <location line="+30"/>
        <source>Save</source>
        <extracomment>Hint
----------
Caption</extracomment>
        <translation>저장</translation>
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
        <translation>복사</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+199"/>
        <source>Cut</source>
        <extracomment>Hint
----------
Caption</extracomment>
        <translation>잘라내기</translation>
    </message>
    <message>
        <location line="-195"/>
        <location line="+200"/>
        <source>Paste</source>
        <extracomment>Hint
----------
Caption</extracomment>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <location line="-192"/>
        <source>WordWrap</source>
        <extracomment>Hint</extracomment>
        <translation>자동 줄 바꿈</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Convert Numbers</source>
        <extracomment>Hint</extracomment>
        <translation>숫자 변환</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+159"/>
        <source>Close</source>
        <extracomment>Hint
----------
Caption</extracomment>
        <translation>끝내기</translation>
    </message>
    <message>
        <location line="-154"/>
        <source>Text</source>
        <extracomment>AccessibleName</extracomment>
        <translation>텍스트</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Status Bar</source>
        <extracomment>AccessibleName
----------
Hint</extracomment>
        <translation>상태 표시줄</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+67"/>
        <location line="+57"/>
        <source>Rot13 Selection</source>
        <extracomment>Caption</extracomment>
        <translation>선택 영역 Rot13 변환</translation>
    </message>
    <message>
        <location line="-119"/>
        <location line="+66"/>
        <location line="+58"/>
        <source>Rot47 Selection</source>
        <extracomment>Caption</extracomment>
        <translation>선택 영역 Rot47 변환</translation>
    </message>
    <message>
        <location line="-111"/>
        <source>About</source>
        <extracomment>Caption</extracomment>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Text Files(*.txt)</source>
        <extracomment>a kind of file in the file dialog; keep the pattern in parentheses</extracomment>
        <translation>텍스트 파일 (*.txt)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+5"/>
        <source>All Files(*.*)</source>
        <extracomment>a kind of file in the file dialog; keep the pattern in parentheses</extracomment>
        <translation>모든 파일 (*.*)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text Files(*.txt) </source>
        <extracomment>a kind of file in the file dialog; keep the pattern in parentheses</extracomment>
        <translation>텍스트 파일 (*.txt)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>File</source>
        <extracomment>Caption</extracomment>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Edit</source>
        <extracomment>Caption</extracomment>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <location filename="../src/gui/Form_main.cpp" line="+94"/>
        <source>Select the text to rotate first.</source>
        <translation>먼저 변환할 텍스트를 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <location filename="../src/gui/Unit2.dfm" line="+3"/>
        <source>About Quirlpad v.2</source>
        <extracomment>Caption</extracomment>
        <translation>Quirlpad v.2 정보</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Two golden rings on a pale blue background</source>
        <extracomment>AccessibleName</extracomment>
        <translation>연한 파란색 바탕 위의 금색 고리 두 개</translation>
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
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <location filename="../src/gui/Unit2.cpp" line="+8"/>
        <source>Quirlpad is freeware: use it and pass it on freely, at no charge and without warranty.
Copyright © 2026 the Quirlpad developers.
https://quirlpad.example.org
quirlpad@example.org</source>
        <translation>Quirlpad는 프리웨어입니다. 비용 없이 자유롭게 사용하고 배포할 수 있으며, 어떠한 보증도 하지 않습니다.
Copyright © 2026 Quirlpad 개발자.
https://quirlpad.example.org
quirlpad@example.org</translation>
    </message>
</context>
<context>
    <name>TextView</name>
    <message>
        <location filename="../src/platform/textview/CharacterRefusal.cpp" line="+46"/>
        <source>This text is %1, which has no %2; nothing was inserted.</source>
        <translation>이 텍스트의 인코딩인 %1에는 %2 문자가 없습니다. 아무것도 삽입하지 않았습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This text is not UTF-8, so each of its characters is one byte, and %1 has none; nothing was inserted.</source>
        <translation>이 텍스트는 UTF-8이 아니어서 모든 문자가 1바이트인데, %1 문자는 1바이트로 나타낼 수 없습니다. 아무것도 삽입하지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>UnsavedTextJournal</name>
    <message>
        <location filename="../src/gui/UnsavedTextJournal.cpp" line="+119"/>
        <source>%1 cannot be written</source>
        <translation>%1에 쓸 수 없습니다</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Unsaved text is not being kept: %1.</source>
        <translation>저장하지 않은 텍스트를 보관하지 못하고 있습니다: %1.</translation>
    </message>
</context>
</TS>
