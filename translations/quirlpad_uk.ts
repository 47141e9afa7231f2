<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="en">
<context>
    <name>Controls</name>
    <message>
        <location filename="../src/platform/controls/FileDialogs.cpp" line="+109"/>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 вже існує. Замінити його?</translation>
    </message>
    <message>
        <location filename="../src/platform/controls/RichEdit.cpp" line="+39"/>
        <source>Wrapping lines…</source>
        <translation>Перенесення рядків…</translation>
    </message>
    <message>
        <location filename="../src/platform/controls/ToolBar.cpp" line="+23"/>
        <source>Toolbar</source>
        <translation>Панель інструментів</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>More buttons</source>
        <translation>Інші кнопки</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <location filename="../src/platform/document/TextDocument.cpp" line="+20"/>
        <source>Reading %1…</source>
        <translation>Читання %1…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saving %1…</source>
        <translation>Збереження %1…</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Too late to cancel: the file is saved.</source>
        <translation>Скасовувати вже пізно: файл збережено.</translation>
    </message>
    <message>
        <location filename="../src/platform/document/TextWork.cpp" line="+8"/>
        <source>Working on the text…</source>
        <translation>Обробка тексту…</translation>
    </message>
    <message>
        <location filename="../src/platform/document/PageBytes.cpp" line="+14"/>
        <source>This text is %1, which has no %2; nothing was changed.</source>
        <translation>Цей текст у кодуванні %1, у якому немає символу %2; нічого не змінено.</translation>
    </message>
</context>
<context>
    <name>EncodingField</name>
    <message numerus="yes">
        <location filename="../src/gui/EncodingField.cpp" line="+31"/>
        <source>%1, %2 bytes not UTF-8</source>
        <translation>
            <numerusform>%1, %2 байт не UTF-8</numerusform>
            <numerusform>%1, %2 байти не UTF-8</numerusform>
            <numerusform>%1, %2 байтів не UTF-8</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reopen with Encoding</source>
        <translation>Відкрити знову в кодуванні</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Encoding: %1</source>
        <translation>Кодування: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The text&apos;s encoding; click to reopen the file in another</source>
        <translation>Кодування тексту; клацніть, щоб відкрити файл знову в іншому</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%1 bytes of this file are not UTF-8; they are kept as they are.</source>
        <translation>
            <numerusform>%1 байт цього файлу не належить до UTF-8 і залишається без змін.</numerusform>
            <numerusform>%1 байти цього файлу не належать до UTF-8 і залишаються без змін.</numerusform>
            <numerusform>%1 байтів цього файлу не належать до UTF-8 і залишаються без змін.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The text has changes that are not saved. Read %1 again as %2 and lose them?</source>
        <translation>У тексті є незбережені зміни. Прочитати %1 знову в кодуванні %2 і втратити їх?</translation>
    </message>
</context>
<context>
    <name>EncodingGroups</name>
    <message>
        <location filename="../src/platform/codepages/EncodingGroups.cpp" line="+16"/>
        <source>Arabic</source>
        <translation>Арабська</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baltic</source>
        <translation>Балтійська</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Celtic</source>
        <translation>Кельтська</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central European</source>
        <translation>Центральноєвропейська</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>East Asian</source>
        <translation>Східноазійська</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cyrillic</source>
        <translation>Кирилиця</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Greek</source>
        <translation>Грецька</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hebrew</source>
        <translation>Іврит</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nordic</source>
        <translation>Скандинавська</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern European</source>
        <translation>Південноєвропейська</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thai</source>
        <translation>Тайська</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turkish</source>
        <translation>Турецька</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vietnamese</source>
        <translation>В&apos;єтнамська</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western European</source>
        <translation>Західноєвропейська</translation>
    </message>
</context>
<context>
    <name>Encodings</name>
    <message>
        <location filename="../src/platform/codepages/EncodingNames.cpp" line="+11"/>
        <source>Bytes as Latin-1</source>
        <translation>Байти як Latin-1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>UTF-8 with BOM</source>
        <translation>UTF-8 з BOM</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Code page %1</source>
        <translation>Кодова сторінка %1</translation>
    </message>
</context>
<context>
    <name>Exception</name>
    <message>
        <location filename="../src/platform/errors/Exceptions.cpp" line="+11"/>
        <source>Operation aborted</source>
        <translation>Операцію перервано</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot open file %1: %2</source>
        <translation>Не вдається відкрити файл %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot create file %1: %2</source>
        <translation>Не вдається створити файл %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot read file %1: %2</source>
        <translation>Не вдається прочитати файл %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to Save Stream: cannot write %1: %2</source>
        <translation>Не вдалося зберегти: не вдається записати %1: %2</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <location filename="../src/platform/files/FileContent.cpp" line="+117"/>
        <source>the file is UTF-16, which holds characters only, and the text has bytes that are not UTF-8 characters</source>
        <translation>файл у кодуванні UTF-16, яке зберігає лише символи, а в тексті є байти, що не утворюють символів UTF-8</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file is UTF-32, which holds characters only, and the text has bytes that are not UTF-8 characters</source>
        <translation>файл у кодуванні UTF-32, яке зберігає лише символи, а в тексті є байти, що не утворюють символів UTF-8</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>the file is %1, which has no %2</source>
        <translation>файл у кодуванні %1, у якому немає символу %2</translation>
    </message>
    <message>
        <location filename="../src/platform/files/InPlaceWrite.cpp" line="+36"/>
        <source>cannot keep a copy of the old content: %1</source>
        <translation>не вдається зберегти копію попереднього вмісту: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the old content is back</source>
        <translation>попередній вміст відновлено</translation>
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
        <translation>не вдається заздалегідь прочитати попередній вміст: %1</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>the old content is kept in %1</source>
        <translation>попередній вміст збережено в %1</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>cancelled; %1</source>
        <translation>скасовано; %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>out of memory; %1</source>
        <translation>недостатньо пам’яті; %1</translation>
    </message>
    <message>
        <location filename="../src/platform/files/PlainTextFile.cpp" line="+64"/>
        <location line="+25"/>
        <source>it is a folder</source>
        <translation>це тека</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+27"/>
        <source>not a regular file</source>
        <translation>це не звичайний файл</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>its code page %1 is not one this program knows</source>
        <translation>його кодова сторінка %1 невідома цій програмі</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>its length, an odd number of bytes, cannot be UTF-16 text, whose characters take two bytes or four</source>
        <translation>його довжина — непарна кількість байтів — не може бути довжиною тексту UTF-16, символи якого займають два або чотири байти</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is marked as UTF-32 but holds a number of bytes that is not a multiple of four, so it is not UTF-32 text</source>
        <translation>його позначено як UTF-32, але він містить кількість байтів, не кратну чотирьом, тож це не текст UTF-32</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its length, not a multiple of four bytes, cannot be UTF-32 text, whose characters take four bytes each</source>
        <translation>його довжина, не кратна чотирьом байтам, не може бути довжиною тексту UTF-32, кожен символ якого займає чотири байти</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>it is not %1 as this program writes it, so a save would change its bytes</source>
        <translation>він не в кодуванні %1 у тому вигляді, у якому його пише ця програма, тож збереження змінило б його байти</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>larger than this machine&apos;s memory</source>
        <translation>перевищує обсяг пам’яті цього комп’ютера</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>larger than the 2 GB a text may have on this system</source>
        <translation>перевищує 2 ГБ, дозволені для тексту в цій системі</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+5"/>
        <source>the file changed while it was read</source>
        <translation>файл змінився під час читання</translation>
    </message>
    <message>
        <location filename="../src/platform/files/WindowsFiles.cpp" line="+25"/>
        <source>error %1</source>
        <translation>помилка %1</translation>
    </message>
    <message>
        <location filename="../src/platform/files/PlainTextFile.cpp" line="-209"/>
        <source>it is marked as UTF-16 but holds an odd number of bytes, so it is not UTF-16 text</source>
        <translation>його позначено як UTF-16, але він містить непарну кількість байтів, тож це не текст UTF-16</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <location filename="../src/platform/journal/JournalFolderPosix.cpp" line="+22"/>
        <source>there is no home folder</source>
        <translation>немає домашньої теки</translation>
    </message>
    <message>
        <location filename="../src/platform/journal/JournalFolderWindows.cpp" line="+13"/>
        <source>there is no local application data folder</source>
        <translation>немає локальної теки даних програм</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: cannot be made</source>
        <translation>%1: не вдається створити</translation>
    </message>
    <message>
        <location filename="../src/platform/journal/JournalRecords.cpp" line="+291"/>
        <source>It is not a journal of unsaved text.</source>
        <translation>Це не журнал незбереженого тексту.</translation>
    </message>
    <message>
        <location filename="../src/platform/journal/JournalReplay.cpp" line="+92"/>
        <source>The journal does not fit the text it describes; what came before that place was restored.</source>
        <translation>Журнал не відповідає текстові, який він описує; відновлено те, що було до цього місця.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The unsaved text was made from %1, which has changed or is gone since; nothing was restored.</source>
        <translation>Незбережений текст було створено на основі %1, але відтоді цей файл змінився або зник; нічого не відновлено.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The unsaved text was made from %1, which holds another text now; nothing was restored.</source>
        <translation>Незбережений текст було створено на основі %1, але тепер у цьому файлі інший текст; нічого не відновлено.</translation>
    </message>
    <message>
        <location filename="../src/platform/journal/LockedFile.cpp" line="+32"/>
        <location filename="../src/platform/journal/LockedFilePosix.cpp" line="+75"/>
        <location line="+14"/>
        <location filename="../src/platform/journal/LockedFileWindows.cpp" line="+78"/>
        <location line="+16"/>
        <source>Cannot read %1: %2</source>
        <translation>Не вдається прочитати %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>larger than this machine&apos;s memory</source>
        <translation>перевищує обсяг пам’яті цього комп’ютера</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <location filename="../src/platform/pictures/JpegPicture.cpp" line="+74"/>
        <source>Cannot read the JPEG picture: %1</source>
        <translation>Не вдається прочитати зображення JPEG: %1</translation>
    </message>
</context>
<context>
    <name>RestoreUnsavedText</name>
    <message numerus="yes">
        <location filename="../src/gui/RestoreUnsavedText.cpp" line="+31"/>
        <source>Quirlpad ended without closing on %1, with unsaved text (%2 lines; typed). Restore it?</source>
        <extracomment>%1 is the date and time, %2 the number of lines.</extracomment>
        <translation>
            <numerusform>Quirlpad несподівано завершив роботу %1, залишивши незбережений текст (%2 рядок; набраний вручну). Відновити його?</numerusform>
            <numerusform>Quirlpad несподівано завершив роботу %1, залишивши незбережений текст (%2 рядки; набраний вручну). Відновити його?</numerusform>
            <numerusform>Quirlpad несподівано завершив роботу %1, залишивши незбережений текст (%2 рядків; набраний вручну). Відновити його?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Quirlpad ended without closing on %1, with unsaved text (%2 lines; from %3). Restore it?</source>
        <extracomment>%1 is the date and time, %2 the number of lines, %3 the file&apos;s name.</extracomment>
        <translation>
            <numerusform>Quirlpad несподівано завершив роботу %1, залишивши незбережений текст (%2 рядок; з файлу %3). Відновити його?</numerusform>
            <numerusform>Quirlpad несподівано завершив роботу %1, залишивши незбережений текст (%2 рядки; з файлу %3). Відновити його?</numerusform>
            <numerusform>Quirlpad несподівано завершив роботу %1, залишивши незбережений текст (%2 рядків; з файлу %3). Відновити його?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Part of the unsaved text could not be read back: its journal is damaged from byte %1 of %2 on, and only what came before is restored.</source>
        <extracomment>%1 is where the damage begins, %2 the journal&apos;s size, both in bytes.</extracomment>
        <translation>Частину незбереженого тексту не вдалося прочитати: його журнал пошкоджено починаючи з байта %1 із %2, тож відновлюється лише те, що було до пошкодження.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Quirlpad ended while it was saving %1, before the save was finished, so the file may hold only part of the new text. Its old content is kept in %2. Restore the unsaved text in the window, and the old content in the file?</source>
        <extracomment>%1 is the file that was being saved, %2 the file its old content is kept in.</extracomment>
        <translation>Quirlpad завершив роботу під час збереження %1, не закінчивши його, тож файл може містити лише частину нового тексту. Його попередній вміст збережено в %2. Відновити незбережений текст у вікні, а попередній вміст — у файлі?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Restore &amp;Both</source>
        <translation>Відновити &amp;обидва</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Old &amp;File Only</source>
        <translation>Лише попередній &amp;файл</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Neither</source>
        <translation>&amp;Нічого</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>The unsaved text kept in %1 cannot be restored. %2</source>
        <translation>Не вдається відновити незбережений текст, що зберігається в %1. %2</translation>
    </message>
</context>
<context>
    <name>Runtime</name>
    <message>
        <location filename="../src/platform/runtime/ErrorBox.cpp" line="+36"/>
        <source>Out of memory</source>
        <translation>Недостатньо пам’яті</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unexpected error: %1</source>
        <translation>Неочікувана помилка: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected error</source>
        <translation>Неочікувана помилка</translation>
    </message>
    <message>
        <location filename="../src/platform/runtime/Guarded.cpp" line="+26"/>
        <source>Cancelled, with what was asked for meanwhile.</source>
        <translation>Скасовано разом з усім, що було запитано за цей час.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancelled.</source>
        <translation>Скасовано.</translation>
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
        <translation>Редактор</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+164"/>
        <location line="+29"/>
        <source>Open</source>
        <extracomment>AccessibleName
----------
Caption</extracomment>
        <translation>Відкрити</translation>
    </message>
    <message>
        <location line="-189"/>
        <location line="+164"/>
        <location line="+30"/>
        <source>Save</source>
        <extracomment>Hint
----------
Caption</extracomment>
        <translation>Зберегти</translation>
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
        <translation>Копіювати</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+199"/>
        <source>Cut</source>
        <extracomment>Hint
----------
Caption</extracomment>
        <translation>Вирізати</translation>
    </message>
    <message>
        <location line="-195"/>
        <location line="+200"/>
        <source>Paste</source>
        <extracomment>Hint
----------
Caption</extracomment>
        <translation>Вставити</translation>
    </message>
    <message>
        <location line="-192"/>
        <source>WordWrap</source>
        <extracomment>Hint</extracomment>
        <translation>Перенесення за словами</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Convert Numbers</source>
        <extracomment>Hint</extracomment>
        <translation>Перетворення цифр</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+159"/>
        <source>Close</source>
        <extracomment>Hint
----------
Caption</extracomment>
        <translation>Вийти</translation>
    </message>
    <message>
        <location line="-154"/>
        <source>Text</source>
        <extracomment>AccessibleName</extracomment>
        <translation>Текст</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Status Bar</source>
        <extracomment>AccessibleName
----------
Hint</extracomment>
        <translation>Рядок стану</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+67"/>
        <location line="+57"/>
        <source>Rot13 Selection</source>
        <extracomment>Caption</extracomment>
        <translation>Rot13 для виділеного</translation>
    </message>
    <message>
        <location line="-119"/>
        <location line="+66"/>
        <location line="+58"/>
        <source>Rot47 Selection</source>
        <extracomment>Caption</extracomment>
        <translation>Rot47 для виділеного</translation>
    </message>
    <message>
        <location line="-111"/>
        <source>About</source>
        <extracomment>Caption</extracomment>
        <translation>Про програму</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Text Files(*.txt)</source>
        <extracomment>a kind of file in the file dialog; keep the pattern in parentheses</extracomment>
        <translation>Текстові файли (*.txt)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+5"/>
        <source>All Files(*.*)</source>
        <extracomment>a kind of file in the file dialog; keep the pattern in parentheses</extracomment>
        <translation>Усі файли (*.*)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text Files(*.txt) </source>
        <extracomment>a kind of file in the file dialog; keep the pattern in parentheses</extracomment>
        <translation>Текстові файли (*.txt)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>File</source>
        <extracomment>Caption</extracomment>
        <translation>Файл</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Edit</source>
        <extracomment>Caption</extracomment>
        <translation>Правка</translation>
    </message>
    <message>
        <location filename="../src/gui/Form_main.cpp" line="+94"/>
        <source>Select the text to rotate first.</source>
        <translation>Спочатку виділіть текст, який потрібно перетворити.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <location filename="../src/gui/Unit2.dfm" line="+3"/>
        <source>About Quirlpad v.2</source>
        <extracomment>Caption</extracomment>
        <translation>Про програму Quirlpad v.2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Two golden rings on a pale blue background</source>
        <extracomment>AccessibleName</extracomment>
        <translation>Два золоті кільця на блідо-блакитному тлі</translation>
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
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <location filename="../src/gui/Unit2.cpp" line="+8"/>
        <source>Quirlpad is freeware: use it and pass it on freely, at no charge and without warranty.
Copyright © 2026 the Quirlpad developers.
https://quirlpad.example.org
quirlpad@example.org</source>
        <translation>Quirlpad — безкоштовна програма: користуйтеся нею та вільно передавайте іншим, без жодної плати й без будь-яких гарантій.
© Розробники Quirlpad, 2026.
https://quirlpad.example.org
quirlpad@example.org</translation>
    </message>
</context>
<context>
    <name>TextView</name>
    <message>
        <location filename="../src/platform/textview/CharacterRefusal.cpp" line="+46"/>
        <source>This text is %1, which has no %2; nothing was inserted.</source>
        <translation>Цей текст у кодуванні %1, у якому немає символу %2; нічого не вставлено.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This text is not UTF-8, so each of its characters is one byte, and %1 has none; nothing was inserted.</source>
        <translation>Цей текст не в UTF-8, тому кожен його символ займає один байт, а для символу %1 такого байта немає; нічого не вставлено.</translation>
    </message>
</context>
<context>
    <name>UnsavedTextJournal</name>
    <message>
        <location filename="../src/gui/UnsavedTextJournal.cpp" line="+119"/>
        <source>%1 cannot be written</source>
        <translation>не вдається записати %1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Unsaved text is not being kept: %1.</source>
        <translation>Резервна копія незбереженого тексту не ведеться: %1.</translation>
    </message>
</context>
</TS>
