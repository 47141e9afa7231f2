<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>Controls</name>
    <message>
        <location filename="../src/platform/controls/FileDialogs.cpp" line="+109"/>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 już istnieje. Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <location filename="../src/platform/controls/RichEdit.cpp" line="+39"/>
        <source>Wrapping lines…</source>
        <translation>Zawijanie wierszy…</translation>
    </message>
    <message>
        <location filename="../src/platform/controls/ToolBar.cpp" line="+23"/>
        <source>Toolbar</source>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>More buttons</source>
        <translation>Więcej przycisków</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <location filename="../src/platform/document/TextDocument.cpp" line="+20"/>
        <source>Reading %1…</source>
        <translation>Odczytywanie %1…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saving %1…</source>
        <translation>Zapisywanie %1…</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Too late to cancel: the file is saved.</source>
        <translation>Za późno na anulowanie: plik jest już zapisany.</translation>
    </message>
    <message>
        <location filename="../src/platform/document/TextWork.cpp" line="+8"/>
        <source>Working on the text…</source>
        <translation>Przetwarzanie tekstu…</translation>
    </message>
    <message>
        <location filename="../src/platform/document/PageBytes.cpp" line="+14"/>
        <source>This text is %1, which has no %2; nothing was changed.</source>
        <translation>Ten tekst jest w kodowaniu %1, w którym nie ma znaku %2; niczego nie zmieniono.</translation>
    </message>
</context>
<context>
    <name>EncodingField</name>
    <message numerus="yes">
        <location filename="../src/gui/EncodingField.cpp" line="+31"/>
        <source>%1, %2 bytes not UTF-8</source>
        <translation>
            <numerusform>%1, %2 bajt spoza UTF-8</numerusform>
            <numerusform>%1, %2 bajty spoza UTF-8</numerusform>
            <numerusform>%1, %2 bajtów spoza UTF-8</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reopen with Encoding</source>
        <translation>Otwórz ponownie z kodowaniem</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Encoding: %1</source>
        <translation>Kodowanie: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The text&apos;s encoding; click to reopen the file in another</source>
        <translation>Kodowanie tekstu; kliknij, aby ponownie otworzyć plik w innym</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%1 bytes of this file are not UTF-8; they are kept as they are.</source>
        <translation>
            <numerusform>%1 bajt tego pliku nie należy do UTF-8 i pozostaje bez zmian.</numerusform>
            <numerusform>%1 bajty tego pliku nie należą do UTF-8 i pozostają bez zmian.</numerusform>
            <numerusform>%1 bajtów tego pliku nie należy do UTF-8 i pozostaje bez zmian.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The text has changes that are not saved. Read %1 again as %2 and lose them?</source>
        <translation>Tekst zawiera niezapisane zmiany. Odczytać ponownie %1 w kodowaniu %2 i je utracić?</translation>
    </message>
</context>
<context>
    <name>EncodingGroups</name>
    <message>
        <location filename="../src/platform/codepages/EncodingGroups.cpp" line="+16"/>
        <source>Arabic</source>
        <translation>Arabskie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baltic</source>
        <translation>Bałtyckie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Celtic</source>
        <translation>Celtyckie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central European</source>
        <translation>Środkowoeuropejskie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>East Asian</source>
        <translation>Wschodnioazjatyckie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cyrillic</source>
        <translation>Cyrylica</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Greek</source>
        <translation>Greckie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hebrew</source>
        <translation>Hebrajskie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nordic</source>
        <translation>Nordyckie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern European</source>
        <translation>Południowoeuropejskie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thai</source>
        <translation>Tajskie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turkish</source>
        <translation>Tureckie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vietnamese</source>
        <translation>Wietnamskie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western European</source>
        <translation>Zachodnioeuropejskie</translation>
    </message>
</context>
<context>
    <name>Encodings</name>
    <message>
        <location filename="../src/platform/codepages/EncodingNames.cpp" line="+11"/>
        <source>Bytes as Latin-1</source>
        <translation>Bajty jako Latin-1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>UTF-8 with BOM</source>
        <translation>UTF-8 z BOM</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Code page %1</source>
        <translation>Strona kodowa %1</translation>
    </message>
</context>
<context>
    <name>Exception</name>
    <message>
        <location filename="../src/platform/errors/Exceptions.cpp" line="+11"/>
        <source>Operation aborted</source>
        <translation>Operacja przerwana</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot open file %1: %2</source>
        <translation>Nie można otworzyć pliku %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot create file %1: %2</source>
        <translation>Nie można utworzyć pliku %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot read file %1: %2</source>
        <translation>Nie można odczytać pliku %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to Save Stream: cannot write %1: %2</source>
        <translation>Zapisywanie nie powiodło się: nie można zapisać %1: %2</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <location filename="../src/platform/files/FileContent.cpp" line="+117"/>
        <source>the file is UTF-16, which holds characters only, and the text has bytes that are not UTF-8 characters</source>
        <translation>plik jest w kodowaniu UTF-16, które przechowuje wyłącznie znaki, a tekst zawiera bajty niebędące znakami UTF-8</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file is UTF-32, which holds characters only, and the text has bytes that are not UTF-8 characters</source>
        <translation>plik jest w kodowaniu UTF-32, które przechowuje wyłącznie znaki, a tekst zawiera bajty niebędące znakami UTF-8</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>the file is %1, which has no %2</source>
        <translation>plik jest w kodowaniu %1, w którym nie ma znaku %2</translation>
    </message>
    <message>
        <location filename="../src/platform/files/InPlaceWrite.cpp" line="+36"/>
        <source>cannot keep a copy of the old content: %1</source>
        <translation>nie można zachować kopii poprzedniej zawartości: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the old content is back</source>
        <translation>poprzednia zawartość została przywrócona</translation>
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
        <translation>nie można najpierw odczytać poprzedniej zawartości: %1</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>the old content is kept in %1</source>
        <translation>poprzednia zawartość jest zachowana w %1</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>cancelled; %1</source>
        <translation>anulowano; %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>out of memory; %1</source>
        <translation>brak pamięci; %1</translation>
    </message>
    <message>
        <location filename="../src/platform/files/PlainTextFile.cpp" line="+64"/>
        <location line="+25"/>
        <source>it is a folder</source>
        <translation>jest to katalog</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+27"/>
        <source>not a regular file</source>
        <translation>nie jest to zwykły plik</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>its code page %1 is not one this program knows</source>
        <translation>jego strona kodowa %1 jest nieznana temu programowi</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>its length, an odd number of bytes, cannot be UTF-16 text, whose characters take two bytes or four</source>
        <translation>jego długość, nieparzysta liczba bajtów, nie może być długością tekstu UTF-16, którego znaki zajmują dwa lub cztery bajty</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is marked as UTF-32 but holds a number of bytes that is not a multiple of four, so it is not UTF-32 text</source>
        <translation>jest oznaczony jako UTF-32, ale zawiera liczbę bajtów niebędącą wielokrotnością czterech, więc nie jest tekstem UTF-32</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its length, not a multiple of four bytes, cannot be UTF-32 text, whose characters take four bytes each</source>
        <translation>jego długość, niebędąca wielokrotnością czterech bajtów, nie może być długością tekstu UTF-32, którego każdy znak zajmuje cztery bajty</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>it is not %1 as this program writes it, so a save would change its bytes</source>
        <translation>nie jest w kodowaniu %1 w postaci, w jakiej zapisuje je ten program, więc zapisanie zmieniłoby jego bajty</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>larger than this machine&apos;s memory</source>
        <translation>przekracza pamięć tego komputera</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>larger than the 2 GB a text may have on this system</source>
        <translation>przekracza 2 GB dozwolone dla tekstu w tym systemie</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+5"/>
        <source>the file changed while it was read</source>
        <translation>plik zmienił się podczas odczytu</translation>
    </message>
    <message>
        <location filename="../src/platform/files/WindowsFiles.cpp" line="+25"/>
        <source>error %1</source>
        <translation>błąd %1</translation>
    </message>
    <message>
        <location filename="../src/platform/files/PlainTextFile.cpp" line="-209"/>
        <source>it is marked as UTF-16 but holds an odd number of bytes, so it is not UTF-16 text</source>
        <translation>jest oznaczony jako UTF-16, ale zawiera nieparzystą liczbę bajtów, więc nie jest tekstem UTF-16</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <location filename="../src/platform/journal/JournalFolderPosix.cpp" line="+22"/>
        <source>there is no home folder</source>
        <translation>brak katalogu domowego</translation>
    </message>
    <message>
        <location filename="../src/platform/journal/JournalFolderWindows.cpp" line="+13"/>
        <source>there is no local application data folder</source>
        <translation>brak lokalnego katalogu danych aplikacji</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: cannot be made</source>
        <translation>%1: nie można utworzyć</translation>
    </message>
    <message>
        <location filename="../src/platform/journal/JournalRecords.cpp" line="+291"/>
        <source>It is not a journal of unsaved text.</source>
        <translation>To nie jest dziennik niezapisanego tekstu.</translation>
    </message>
    <message>
        <location filename="../src/platform/journal/JournalReplay.cpp" line="+92"/>
        <source>The journal does not fit the text it describes; what came before that place was restored.</source>
        <translation>Dziennik nie pasuje do tekstu, który opisuje; przywrócono to, co było przed tym miejscem.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The unsaved text was made from %1, which has changed or is gone since; nothing was restored.</source>
        <translation>Niezapisany tekst powstał z pliku %1, który od tamtej pory się zmienił lub zniknął; niczego nie przywrócono.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The unsaved text was made from %1, which holds another text now; nothing was restored.</source>
        <translation>Niezapisany tekst powstał z pliku %1, który zawiera teraz inny tekst; niczego nie przywrócono.</translation>
    </message>
    <message>
        <location filename="../src/platform/journal/LockedFile.cpp" line="+32"/>
        <location filename="../src/platform/journal/LockedFilePosix.cpp" line="+75"/>
        <location line="+14"/>
        <location filename="../src/platform/journal/LockedFileWindows.cpp" line="+78"/>
        <location line="+16"/>
        <source>Cannot read %1: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>larger than this machine&apos;s memory</source>
        <translation>przekracza pamięć tego komputera</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <location filename="../src/platform/pictures/JpegPicture.cpp" line="+74"/>
        <source>Cannot read the JPEG picture: %1</source>
        <translation>Nie można odczytać obrazu JPEG: %1</translation>
    </message>
</context>
<context>
    <name>RestoreUnsavedText</name>
    <message numerus="yes">
        <location filename="../src/gui/RestoreUnsavedText.cpp" line="+31"/>
        <source>Quirlpad ended without closing on %1, with unsaved text (%2 lines; typed). Restore it?</source>
        <extracomment>%1 is the date and time, %2 the number of lines.</extracomment>
        <translation>
            <numerusform>Quirlpad nieoczekiwanie zakończył działanie %1, pozostawiając niezapisany tekst (%2 wiersz; wpisany ręcznie). Przywrócić go?</numerusform>
            <numerusform>Quirlpad nieoczekiwanie zakończył działanie %1, pozostawiając niezapisany tekst (%2 wiersze; wpisany ręcznie). Przywrócić go?</numerusform>
            <numerusform>Quirlpad nieoczekiwanie zakończył działanie %1, pozostawiając niezapisany tekst (%2 wierszy; wpisany ręcznie). Przywrócić go?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Quirlpad ended without closing on %1, with unsaved text (%2 lines; from %3). Restore it?</source>
        <extracomment>%1 is the date and time, %2 the number of lines, %3 the file&apos;s name.</extracomment>
        <translation>
            <numerusform>Quirlpad nieoczekiwanie zakończył działanie %1, pozostawiając niezapisany tekst (%2 wiersz; z pliku %3). Przywrócić go?</numerusform>
            <numerusform>Quirlpad nieoczekiwanie zakończył działanie %1, pozostawiając niezapisany tekst (%2 wiersze; z pliku %3). Przywrócić go?</numerusform>
            <numerusform>Quirlpad nieoczekiwanie zakończył działanie %1, pozostawiając niezapisany tekst (%2 wierszy; z pliku %3). Przywrócić go?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Part of the unsaved text could not be read back: its journal is damaged from byte %1 of %2 on, and only what came before is restored.</source>
        <extracomment>%1 is where the damage begins, %2 the journal&apos;s size, both in bytes.</extracomment>
        <translation>Części niezapisanego tekstu nie udało się odczytać: jego dziennik jest uszkodzony od bajtu %1 z %2, więc przywracane jest tylko to, co było przed uszkodzeniem.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Quirlpad ended while it was saving %1, before the save was finished, so the file may hold only part of the new text. Its old content is kept in %2. Restore the unsaved text in the window, and the old content in the file?</source>
        <extracomment>%1 is the file that was being saved, %2 the file its old content is kept in.</extracomment>
        <translation>Quirlpad zakończył działanie podczas zapisywania %1, zanim zapis został ukończony, więc plik może zawierać tylko część nowego tekstu. Jego poprzednia zawartość jest zachowana w %2. Przywrócić niezapisany tekst w oknie, a poprzednią zawartość w pliku?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Restore &amp;Both</source>
        <translation>Przywróć &amp;oba</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Old &amp;File Only</source>
        <translation>Tylko poprzedni &amp;plik</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Neither</source>
        <translation>&amp;Nic</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>The unsaved text kept in %1 cannot be restored. %2</source>
        <translation>Nie można przywrócić niezapisanego tekstu przechowywanego w %1. %2</translation>
    </message>
</context>
<context>
    <name>Runtime</name>
    <message>
        <location filename="../src/platform/runtime/ErrorBox.cpp" line="+36"/>
        <source>Out of memory</source>
        <translation>Brak pamięci</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unexpected error: %1</source>
        <translation>Nieoczekiwany błąd: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected error</source>
        <translation>Nieoczekiwany błąd</translation>
    </message>
    <message>
        <location filename="../src/platform/runtime/Guarded.cpp" line="+26"/>
        <source>Cancelled, with what was asked for meanwhile.</source>
        <translation>Anulowano wraz ze wszystkim, o co poproszono w międzyczasie.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancelled.</source>
        <translation>Anulowano.</translation>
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
        <translation>Edytor</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+164"/>
        <location line="+29"/>
        <source>Open</source>
        <extracomment>AccessibleName
----------
Caption</extracomment>
        <translation>Otwórz</translation>
    </message>
    <message>
        <location line="-189"/>
        <location line="+164"/>
        <location line="+30"/>
        <source>Save</source>
        <extracomment>Hint
----------
Caption</extracomment>
        <translation>Zapisz</translation>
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
        <translation>Skopiuj</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+199"/>
        <source>Cut</source>
        <extracomment>Hint
----------
Caption</extracomment>
        <translation>Wytnij</translation>
    </message>
    <message>
        <location line="-195"/>
        <location line="+200"/>
        <source>Paste</source>
        <extracomment>Hint
----------
Caption</extracomment>
        <translation>Wklej</translation>
    </message>
    <message>
        <location line="-192"/>
        <source>WordWrap</source>
        <extracomment>Hint</extracomment>
        <translation>Zawijanie wierszy</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Convert Numbers</source>
        <extracomment>Hint</extracomment>
        <translation>Przekształcanie cyfr</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+159"/>
        <source>Close</source>
        <extracomment>Hint
----------
Caption</extracomment>
        <translation>Zakończ</translation>
    </message>
    <message>
        <location line="-154"/>
        <source>Text</source>
        <extracomment>AccessibleName</extracomment>
        <translation>Tekst</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Status Bar</source>
        <extracomment>AccessibleName
----------
Hint</extracomment>
        <translation>Pasek stanu</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+67"/>
        <location line="+57"/>
        <source>Rot13 Selection</source>
        <extracomment>Caption</extracomment>
        <translation>Rot13 dla zaznaczenia</translation>
    </message>
    <message>
        <location line="-119"/>
        <location line="+66"/>
        <location line="+58"/>
        <source>Rot47 Selection</source>
        <extracomment>Caption</extracomment>
        <translation>Rot47 dla zaznaczenia</translation>
    </message>
    <message>
        <location line="-111"/>
        <source>About</source>
        <extracomment>Caption</extracomment>
        <translation>O programie</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Text Files(*.txt)</source>
        <extracomment>a kind of file in the file dialog; keep the pattern in parentheses</extracomment>
        <translation>Pliki tekstowe (*.txt)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+5"/>
        <source>All Files(*.*)</source>
        <extracomment>a kind of file in the file dialog; keep the pattern in parentheses</extracomment>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text Files(*.txt) </source>
        <extracomment>a kind of file in the file dialog; keep the pattern in parentheses</extracomment>
        <translation>Pliki tekstowe (*.txt)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>File</source>
        <extracomment>Caption</extracomment>
        <translation>Plik</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Edit</source>
        <extracomment>Caption</extracomment>
        <translation>Edycja</translation>
    </message>
    <message>
        <location filename="../src/gui/Form_main.cpp" line="+94"/>
        <source>Select the text to rotate first.</source>
        <translation>Najpierw zaznacz tekst do przekształcenia.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <location filename="../src/gui/Unit2.dfm" line="+3"/>
        <source>About Quirlpad v.2</source>
        <extracomment>Caption</extracomment>
        <translation>O programie Quirlpad v.2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Two golden rings on a pale blue background</source>
        <extracomment>AccessibleName</extracomment>
        <translation>Dwa złote pierścienie na jasnoniebieskim tle</translation>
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
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <location filename="../src/gui/Unit2.cpp" line="+8"/>
        <source>Quirlpad is freeware: use it and pass it on freely, at no charge and without warranty.
Copyright © 2026 the Quirlpad developers.
https://quirlpad.example.org
quirlpad@example.org</source>
        <translation>Quirlpad to darmowy program: można go używać i swobodnie przekazywać dalej, bez opłat i bez żadnej gwarancji.
© 2026 twórcy programu Quirlpad.
https://quirlpad.example.org
quirlpad@example.org</translation>
    </message>
</context>
<context>
    <name>TextView</name>
    <message>
        <location filename="../src/platform/textview/CharacterRefusal.cpp" line="+46"/>
        <source>This text is %1, which has no %2; nothing was inserted.</source>
        <translation>Ten tekst jest w kodowaniu %1, w którym nie ma znaku %2; niczego nie wstawiono.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This text is not UTF-8, so each of its characters is one byte, and %1 has none; nothing was inserted.</source>
        <translation>Ten tekst nie jest w UTF-8, więc każdy jego znak zajmuje jeden bajt, a znak %1 nie ma takiego bajtu; niczego nie wstawiono.</translation>
    </message>
</context>
<context>
    <name>UnsavedTextJournal</name>
    <message>
        <location filename="../src/gui/UnsavedTextJournal.cpp" line="+119"/>
        <source>%1 cannot be written</source>
        <translation>nie można zapisać %1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Unsaved text is not being kept: %1.</source>
        <translation>Niezapisany tekst nie jest zabezpieczany na wypadek awarii: %1.</translation>
    </message>
</context>
</TS>
