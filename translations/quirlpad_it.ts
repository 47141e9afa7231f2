<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>Controls</name>
    <message>
        <location filename="../src/platform/controls/FileDialogs.cpp" line="+106"/>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>Il file %1 esiste già. Vuoi sostituirlo?</translation>
    </message>
    <message>
        <location filename="../src/platform/controls/RichEdit.cpp" line="+39"/>
        <source>Wrapping lines…</source>
        <translation>A capo automatico in corso…</translation>
    </message>
    <message>
        <location filename="../src/platform/controls/ToolBar.cpp" line="+23"/>
        <source>Toolbar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>More buttons</source>
        <translation>Altri pulsanti</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <location filename="../src/platform/document/TextDocument.cpp" line="+19"/>
        <source>Reading %1…</source>
        <translation>Lettura di %1…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saving %1…</source>
        <translation>Salvataggio di %1…</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Too late to cancel: the file is saved.</source>
        <translation>Troppo tardi per annullare: il file è già stato salvato.</translation>
    </message>
    <message>
        <location filename="../src/platform/document/TextWork.cpp" line="+8"/>
        <source>Working on the text…</source>
        <translation>Elaborazione del testo…</translation>
    </message>
</context>
<context>
    <name>EncodingField</name>
    <message>
        <location filename="../src/gui/EncodingField.cpp" line="+22"/>
        <source>%1, 1 byte not UTF-8</source>
        <translation>%1, 1 byte non UTF-8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, %2 bytes not UTF-8</source>
        <translation>%1, %2 byte non UTF-8</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reopen with Encoding</source>
        <translation>Riapri con codifica</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Encoding: %1</source>
        <translation>Codifica: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The text&apos;s encoding; click to reopen the file in another</source>
        <translation>La codifica del testo; fai clic per riaprire il file con un’altra</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>1 byte of this file is not UTF-8; it is kept as it is.</source>
        <translation>1 byte di questo file non è UTF-8; viene mantenuto così com’è.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 bytes of this file are not UTF-8; they are kept as they are.</source>
        <translation>%1 byte di questo file non sono UTF-8; vengono mantenuti così come sono.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The text has changes that are not saved. Read %1 again as %2 and lose them?</source>
        <translation>Il testo contiene modifiche non salvate. Rileggere %1 con la codifica %2 e perdere le modifiche?</translation>
    </message>
</context>
<context>
    <name>Encodings</name>
    <message>
        <location filename="../src/platform/codepages/EncodingNames.cpp" line="+10"/>
        <source>Bytes as Latin-1</source>
        <translation>Byte come Latin-1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>UTF-8 with BOM</source>
        <translation>UTF-8 con BOM</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Code page %1</source>
        <translation>Tabella codici %1</translation>
    </message>
</context>
<context>
    <name>Exception</name>
    <message>
        <location filename="../src/platform/errors/Exceptions.cpp" line="+11"/>
        <source>Operation aborted</source>
        <translation>Operazione interrotta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot open file %1: %2</source>
        <translation>Impossibile aprire il file %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot create file %1: %2</source>
        <translation>Impossibile creare il file %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot read file %1: %2</source>
        <translation>Impossibile leggere il file %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to Save Stream: cannot write %1: %2</source>
        <translation>Salvataggio non riuscito: impossibile scrivere %1: %2</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <location filename="../src/platform/encodings/Utf16.cpp" line="+45"/>
        <location line="+14"/>
        <source>a lone surrogate</source>
        <translation>un surrogato isolato</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>an odd number of bytes</source>
        <translation>un numero dispari di byte</translation>
    </message>
    <message>
        <location filename="../src/platform/files/FileContent.cpp" line="+41"/>
        <source>the file is UTF-16, which holds characters only, and the text has bytes that are not UTF-8 characters</source>
        <translation>il file è in UTF-16, che può contenere solo caratteri, e il testo contiene byte che non sono caratteri UTF-8</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>the file is %1, which has no “%2”</source>
        <translation>il file è in %1, che non contiene il carattere «%2»</translation>
    </message>
    <message>
        <location filename="../src/platform/files/InPlaceWrite.cpp" line="+24"/>
        <source>cannot keep a copy of the old content: %1</source>
        <translation>impossibile conservare una copia del vecchio contenuto: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the old content is back</source>
        <translation>il vecchio contenuto è stato ripristinato</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>cannot read the old content first: %1</source>
        <translation>impossibile leggere in anticipo il vecchio contenuto: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the old content is kept in %1</source>
        <translation>il vecchio contenuto è conservato in %1</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>cancelled; %1</source>
        <translation>annullato; %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>out of memory; %1</source>
        <translation>memoria insufficiente; %1</translation>
    </message>
    <message>
        <location filename="../src/platform/files/PlainTextFile.cpp" line="+57"/>
        <location line="+25"/>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+27"/>
        <source>not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>its code page %1 is not one this program knows</source>
        <translation>la sua tabella codici %1 non è nota a questo programma</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>it is marked as UTF-16 but holds %1, so it is not UTF-16 text</source>
        <translation>è contrassegnato come UTF-16 ma contiene %1, quindi non è testo UTF-16</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>larger than this machine&apos;s memory</source>
        <translation>è più grande della memoria di questo computer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>larger than the 2 GB a text may have on this system</source>
        <translation>è più grande dei 2&#xa0;GB che un testo può avere su questo sistema</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+5"/>
        <source>the file changed while it was read</source>
        <translation>il file è cambiato durante la lettura</translation>
    </message>
    <message>
        <location filename="../src/platform/files/WindowsFiles.cpp" line="+25"/>
        <source>error %1</source>
        <translation>errore %1</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <location filename="../src/platform/journal/JournalFolderPosix.cpp" line="+22"/>
        <source>there is no home folder</source>
        <translation>non c’è una cartella personale</translation>
    </message>
    <message>
        <location filename="../src/platform/journal/JournalFolderWindows.cpp" line="+13"/>
        <source>there is no local application data folder</source>
        <translation>non c’è una cartella locale per i dati delle applicazioni</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: cannot be made</source>
        <translation>%1: impossibile creare la cartella</translation>
    </message>
    <message>
        <location filename="../src/platform/journal/JournalRecords.cpp" line="+193"/>
        <source>It is not a journal of unsaved text.</source>
        <translation>Non è un registro di testo non salvato.</translation>
    </message>
    <message>
        <location filename="../src/platform/journal/JournalReplay.cpp" line="+32"/>
        <source>The journal does not fit the text it describes; what came before that place was restored.</source>
        <translation>Il registro non corrisponde al testo che descrive; è stato ripristinato ciò che precedeva quel punto.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The unsaved text was made from %1, which has changed or is gone since; nothing was restored.</source>
        <translation>Il testo non salvato proveniva da %1, che nel frattempo è cambiato o non esiste più; non è stato ripristinato nulla.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The unsaved text was made from %1, which holds another text now; nothing was restored.</source>
        <translation>Il testo non salvato proveniva da %1, che ora contiene un altro testo; non è stato ripristinato nulla.</translation>
    </message>
    <message>
        <location filename="../src/platform/journal/LockedFilePosix.cpp" line="+74"/>
        <location filename="../src/platform/journal/LockedFileWindows.cpp" line="+76"/>
        <source>Cannot read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <location filename="../src/platform/pictures/JpegPicture.cpp" line="+74"/>
        <source>Cannot read the JPEG picture: %1</source>
        <translation>Impossibile leggere l’immagine JPEG: %1</translation>
    </message>
</context>
<context>
    <name>RestoreUnsavedText</name>
    <message>
        <location filename="../src/gui/RestoreUnsavedText.cpp" line="+22"/>
        <source>typed</source>
        <translation>digitato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from %1</source>
        <translation>dal file %1</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Quirlpad ended without closing on %1, with unsaved text (%2 lines; %3). Restore it?</source>
        <extracomment>%1 is the date and time, %2 the number of lines, %3 &quot;typed&quot; or &quot;from &lt;file name&gt;&quot;.</extracomment>
        <translation>
            <numerusform>Quirlpad si è interrotto il %1 senza essere chiuso, lasciando del testo non salvato (%2 riga; %3). Ripristinarlo?</numerusform>
            <numerusform>Quirlpad si è interrotto il %1 senza essere chiuso, lasciando del testo non salvato (%2 righe; %3). Ripristinarlo?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The unsaved text kept in %1 cannot be restored. %2</source>
        <translation>Il testo non salvato conservato in %1 non può essere ripristinato. %2</translation>
    </message>
</context>
<context>
    <name>Runtime</name>
    <message>
        <location filename="../src/platform/runtime/ErrorBox.cpp" line="+30"/>
        <source>Out of memory</source>
        <translation>Memoria insufficiente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unexpected error: %1</source>
        <translation>Errore imprevisto: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected error</source>
        <translation>Errore imprevisto</translation>
    </message>
    <message>
        <location filename="../src/platform/runtime/Guarded.cpp" line="+27"/>
        <source>Cancelled, with what was asked for meanwhile.</source>
        <translation>Annullato, insieme a quanto richiesto nel frattempo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancelled.</source>
        <translation>Annullato.</translation>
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
        <translation>Editor</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+154"/>
        <location line="+21"/>
        <source>Open</source>
        <extracomment>AccessibleName
----------
Caption</extracomment>
        <translation>Apri</translation>
    </message>
    <message>
        <location line="-171"/>
        <location line="+154"/>
        <location line="+22"/>
        <source>Save</source>
        <extracomment>Hint
----------
Caption</extracomment>
        <translation>Salva</translation>
    </message>
    <message>
        <location line="-168"/>
        <location line="+150"/>
        <location line="+23"/>
        <source>Rot13</source>
        <extracomment>Hint
----------
Caption</extracomment>
        <translation>Rot13</translation>
    </message>
    <message>
        <location line="-169"/>
        <location line="+150"/>
        <location line="+24"/>
        <source>Rot47</source>
        <extracomment>Hint
----------
Caption</extracomment>
        <translation>Rot47</translation>
    </message>
    <message>
        <location line="-166"/>
        <location line="+180"/>
        <source>Copy</source>
        <extracomment>Hint
----------
Caption</extracomment>
        <translation>Copia</translation>
    </message>
    <message>
        <location line="-176"/>
        <location line="+181"/>
        <source>Cut</source>
        <extracomment>Hint
----------
Caption</extracomment>
        <translation>Taglia</translation>
    </message>
    <message>
        <location line="-177"/>
        <location line="+182"/>
        <source>Paste</source>
        <extracomment>Hint
----------
Caption</extracomment>
        <translation>Incolla</translation>
    </message>
    <message>
        <location line="-174"/>
        <source>WordWrap</source>
        <extracomment>Hint</extracomment>
        <translation>A capo automatico</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Convert Numbers</source>
        <extracomment>Hint</extracomment>
        <translation>Converti le cifre</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+141"/>
        <source>Close</source>
        <extracomment>Hint
----------
Caption</extracomment>
        <translation>Esci</translation>
    </message>
    <message>
        <location line="-136"/>
        <source>Text</source>
        <extracomment>AccessibleName</extracomment>
        <translation>Testo</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Status Bar</source>
        <extracomment>AccessibleName
----------
Hint</extracomment>
        <translation>Barra di stato</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>About</source>
        <extracomment>Caption</extracomment>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Text Files(*.txt)</source>
        <extracomment>a kind of file in the file dialog; keep the pattern in parentheses</extracomment>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+5"/>
        <source>All Files(*.*)</source>
        <extracomment>a kind of file in the file dialog; keep the pattern in parentheses</extracomment>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text Files(*.txt) </source>
        <extracomment>a kind of file in the file dialog; keep the pattern in parentheses</extracomment>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>File</source>
        <extracomment>Caption</extracomment>
        <translation>File</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Edit</source>
        <extracomment>Caption</extracomment>
        <translation>Modifica</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <location filename="../src/gui/Unit2.dfm" line="+3"/>
        <source>About Quirlpad v.2</source>
        <extracomment>Caption</extracomment>
        <translation>Informazioni su Quirlpad v.2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Two golden rings on a pale blue background</source>
        <extracomment>AccessibleName</extracomment>
        <translation>Due anelli dorati su sfondo azzurro pallido</translation>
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
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <location filename="../src/gui/Unit2.cpp" line="+8"/>
        <source>Quirlpad is freeware: use it and pass it on freely, at no charge and without warranty.
Copyright © 2026 the Quirlpad developers.
https://quirlpad.example.org
quirlpad@example.org</source>
        <translation>Quirlpad è freeware: usalo e distribuiscilo liberamente, gratis e senza garanzia.
Copyright © 2026 gli sviluppatori di Quirlpad.
https://quirlpad.example.org
quirlpad@example.org</translation>
    </message>
</context>
<context>
    <name>TextView</name>
    <message>
        <location filename="../src/platform/textview/CharacterRefusal.cpp" line="+45"/>
        <source>This text is %1, which has no %2; nothing was inserted.</source>
        <translation>Questo testo è in %1, che non contiene %2; non è stato inserito nulla.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This text is not UTF-8, so each of its characters is one byte, and %1 has none; nothing was inserted.</source>
        <translation>Questo testo non è UTF-8, quindi ogni suo carattere è un byte, e per %1 non esiste alcun byte; non è stato inserito nulla.</translation>
    </message>
</context>
<context>
    <name>UnsavedTextJournal</name>
    <message>
        <location filename="../src/gui/UnsavedTextJournal.cpp" line="+100"/>
        <source>%1 cannot be written</source>
        <translation>impossibile scrivere %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Unsaved text is not being kept: %1.</source>
        <translation>Il testo non salvato non viene conservato: %1.</translation>
    </message>
</context>
</TS>
