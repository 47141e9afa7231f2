<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>Controls</name>
    <message>
        <location filename="../src/platform/controls/FileDialogs.cpp" line="+109"/>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <location filename="../src/platform/controls/RichEdit.cpp" line="+39"/>
        <source>Wrapping lines…</source>
        <translation>Ajustando las líneas…</translation>
    </message>
    <message>
        <location filename="../src/platform/controls/ToolBar.cpp" line="+23"/>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>More buttons</source>
        <translation>Más botones</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <location filename="../src/platform/document/TextDocument.cpp" line="+20"/>
        <source>Reading %1…</source>
        <translation>Leyendo %1…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saving %1…</source>
        <translation>Guardando %1…</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Too late to cancel: the file is saved.</source>
        <translation>Demasiado tarde para cancelar: el archivo ya está guardado.</translation>
    </message>
    <message>
        <location filename="../src/platform/document/TextWork.cpp" line="+8"/>
        <source>Working on the text…</source>
        <translation>Procesando el texto…</translation>
    </message>
    <message>
        <location filename="../src/platform/document/PageBytes.cpp" line="+14"/>
        <source>This text is %1, which has no %2; nothing was changed.</source>
        <translation>Este texto está en %1, que no tiene %2; no se cambió nada.</translation>
    </message>
</context>
<context>
    <name>EncodingField</name>
    <message numerus="yes">
        <location filename="../src/gui/EncodingField.cpp" line="+31"/>
        <source>%1, %2 bytes not UTF-8</source>
        <translation>
            <numerusform>%1, %2 byte no UTF-8</numerusform>
            <numerusform>%1, %2 bytes no UTF-8</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reopen with Encoding</source>
        <translation>Reabrir con codificación</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Encoding: %1</source>
        <translation>Codificación: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The text&apos;s encoding; click to reopen the file in another</source>
        <translation>La codificación del texto; haga clic para reabrir el archivo en otra</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%1 bytes of this file are not UTF-8; they are kept as they are.</source>
        <translation>
            <numerusform>%1 byte de este archivo no es UTF-8; se conserva tal cual.</numerusform>
            <numerusform>%1 bytes de este archivo no son UTF-8; se conservan tal cual.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The text has changes that are not saved. Read %1 again as %2 and lose them?</source>
        <translation>El texto tiene cambios sin guardar. ¿Volver a leer %1 como %2 y perderlos?</translation>
    </message>
</context>
<context>
    <name>EncodingGroups</name>
    <message>
        <location filename="../src/platform/codepages/EncodingGroups.cpp" line="+16"/>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baltic</source>
        <translation>Báltico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Celtic</source>
        <translation>Celta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central European</source>
        <translation>Centroeuropeo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>East Asian</source>
        <translation>Asiático oriental</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cyrillic</source>
        <translation>Cirílico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Greek</source>
        <translation>Griego</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hebrew</source>
        <translation>Hebreo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nordic</source>
        <translation>Nórdico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern European</source>
        <translation>Europeo meridional</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thai</source>
        <translation>Tailandés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western European</source>
        <translation>Europeo occidental</translation>
    </message>
</context>
<context>
    <name>Encodings</name>
    <message>
        <location filename="../src/platform/codepages/EncodingNames.cpp" line="+11"/>
        <source>Bytes as Latin-1</source>
        <translation>Bytes como Latin-1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>UTF-8 with BOM</source>
        <translation>UTF-8 con BOM</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Code page %1</source>
        <translation>Página de códigos %1</translation>
    </message>
</context>
<context>
    <name>Exception</name>
    <message>
        <location filename="../src/platform/errors/Exceptions.cpp" line="+11"/>
        <source>Operation aborted</source>
        <translation>Operación cancelada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot open file %1: %2</source>
        <translation>No se puede abrir el archivo %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot create file %1: %2</source>
        <translation>No se puede crear el archivo %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot read file %1: %2</source>
        <translation>No se puede leer el archivo %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to Save Stream: cannot write %1: %2</source>
        <translation>Error al guardar: no se puede escribir en %1: %2</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <location filename="../src/platform/files/InPlaceWrite.cpp" line="+36"/>
        <source>cannot keep a copy of the old content: %1</source>
        <translation>no se puede conservar una copia del contenido anterior: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the old content is back</source>
        <translation>el contenido anterior se ha restaurado</translation>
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
        <translation>no se puede leer primero el contenido anterior: %1</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>the old content is kept in %1</source>
        <translation>el contenido anterior se conserva en %1</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>cancelled; %1</source>
        <translation>cancelado; %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>out of memory; %1</source>
        <translation>memoria insuficiente; %1</translation>
    </message>
    <message>
        <location filename="../src/platform/files/PlainTextFile.cpp" line="+64"/>
        <location line="+25"/>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+27"/>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>its code page %1 is not one this program knows</source>
        <translation>este programa no conoce su página de códigos %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>its length, an odd number of bytes, cannot be UTF-16 text, whose characters take two bytes or four</source>
        <translation>su longitud, un número impar de bytes, no puede ser la de un texto UTF-16, cuyos caracteres ocupan dos o cuatro bytes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is marked as UTF-32 but holds a number of bytes that is not a multiple of four, so it is not UTF-32 text</source>
        <translation>está marcado como UTF-32 pero contiene un número de bytes que no es múltiplo de cuatro, así que no es texto UTF-32</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its length, not a multiple of four bytes, cannot be UTF-32 text, whose characters take four bytes each</source>
        <translation>su longitud, que no es múltiplo de cuatro bytes, no puede ser la de un texto UTF-32, cuyos caracteres ocupan cuatro bytes cada uno</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>it is not %1 as this program writes it, so a save would change its bytes</source>
        <translation>no está en %1 tal como lo escribe este programa, así que guardarlo cambiaría sus bytes</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>larger than this machine&apos;s memory</source>
        <translation>mayor que la memoria de este equipo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>larger than the 2 GB a text may have on this system</source>
        <translation>mayor que los 2 GB que puede ocupar un texto en este sistema</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+5"/>
        <source>the file changed while it was read</source>
        <translation>el archivo cambió mientras se leía</translation>
    </message>
    <message>
        <location filename="../src/platform/files/WindowsFiles.cpp" line="+25"/>
        <source>error %1</source>
        <translation>error %1</translation>
    </message>
    <message>
        <location filename="../src/platform/files/FileContent.cpp" line="+117"/>
        <source>the file is UTF-16, which holds characters only, and the text has bytes that are not UTF-8 characters</source>
        <translation>el archivo está en UTF-16, que solo admite caracteres, y el texto tiene bytes que no son caracteres UTF-8</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file is UTF-32, which holds characters only, and the text has bytes that are not UTF-8 characters</source>
        <translation>el archivo está en UTF-32, que solo admite caracteres, y el texto tiene bytes que no son caracteres UTF-8</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>the file is %1, which has no %2</source>
        <translation>el archivo está en %1, que no tiene %2</translation>
    </message>
    <message>
        <location filename="../src/platform/files/PlainTextFile.cpp" line="-209"/>
        <source>it is marked as UTF-16 but holds an odd number of bytes, so it is not UTF-16 text</source>
        <translation>está marcado como UTF-16 pero contiene un número impar de bytes, así que no es texto UTF-16</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <location filename="../src/platform/journal/JournalFolderPosix.cpp" line="+22"/>
        <source>there is no home folder</source>
        <translation>no hay carpeta personal</translation>
    </message>
    <message>
        <location filename="../src/platform/journal/JournalFolderWindows.cpp" line="+13"/>
        <source>there is no local application data folder</source>
        <translation>no hay carpeta local de datos de aplicaciones</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: cannot be made</source>
        <translation>%1: no se puede crear</translation>
    </message>
    <message>
        <location filename="../src/platform/journal/JournalRecords.cpp" line="+291"/>
        <source>It is not a journal of unsaved text.</source>
        <translation>No es un registro de texto sin guardar.</translation>
    </message>
    <message>
        <location filename="../src/platform/journal/JournalReplay.cpp" line="+92"/>
        <source>The journal does not fit the text it describes; what came before that place was restored.</source>
        <translation>El registro no se corresponde con el texto que describe; se ha restaurado lo anterior a ese punto.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The unsaved text was made from %1, which has changed or is gone since; nothing was restored.</source>
        <translation>El texto sin guardar procedía de %1, que desde entonces ha cambiado o ya no existe; no se ha restaurado nada.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The unsaved text was made from %1, which holds another text now; nothing was restored.</source>
        <translation>El texto sin guardar procedía de %1, que ahora contiene otro texto; no se ha restaurado nada.</translation>
    </message>
    <message>
        <location filename="../src/platform/journal/LockedFile.cpp" line="+32"/>
        <location filename="../src/platform/journal/LockedFilePosix.cpp" line="+75"/>
        <location line="+14"/>
        <location filename="../src/platform/journal/LockedFileWindows.cpp" line="+78"/>
        <location line="+16"/>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>larger than this machine&apos;s memory</source>
        <translation>mayor que la memoria de este equipo</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <location filename="../src/platform/pictures/JpegPicture.cpp" line="+74"/>
        <source>Cannot read the JPEG picture: %1</source>
        <translation>No se puede leer la imagen JPEG: %1</translation>
    </message>
</context>
<context>
    <name>RestoreUnsavedText</name>
    <message numerus="yes">
        <location filename="../src/gui/RestoreUnsavedText.cpp" line="+31"/>
        <source>Quirlpad ended without closing on %1, with unsaved text (%2 lines; typed). Restore it?</source>
        <extracomment>%1 is the date and time, %2 the number of lines.</extracomment>
        <translation>
            <numerusform>Quirlpad se cerró inesperadamente el %1 y dejó texto sin guardar (%2 línea tecleada). ¿Desea restaurarlo?</numerusform>
            <numerusform>Quirlpad se cerró inesperadamente el %1 y dejó texto sin guardar (%2 líneas tecleadas). ¿Desea restaurarlo?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Quirlpad ended without closing on %1, with unsaved text (%2 lines; from %3). Restore it?</source>
        <extracomment>%1 is the date and time, %2 the number of lines, %3 the file&apos;s name.</extracomment>
        <translation>
            <numerusform>Quirlpad se cerró inesperadamente el %1 y dejó texto sin guardar (%2 línea, de %3). ¿Desea restaurarlo?</numerusform>
            <numerusform>Quirlpad se cerró inesperadamente el %1 y dejó texto sin guardar (%2 líneas, de %3). ¿Desea restaurarlo?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Part of the unsaved text could not be read back: its journal is damaged from byte %1 of %2 on, and only what came before is restored.</source>
        <extracomment>%1 is where the damage begins, %2 the journal&apos;s size, both in bytes.</extracomment>
        <translation>Parte del texto sin guardar no se pudo volver a leer: su registro está dañado a partir del byte %1 de %2, y solo se restaura lo anterior.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Quirlpad ended while it was saving %1, before the save was finished, so the file may hold only part of the new text. Its old content is kept in %2. Restore the unsaved text in the window, and the old content in the file?</source>
        <extracomment>%1 is the file that was being saved, %2 the file its old content is kept in.</extracomment>
        <translation>Quirlpad se cerró mientras guardaba %1, antes de terminar de guardarlo, así que el archivo puede contener solo una parte del texto nuevo. Su contenido anterior se conserva en %2. ¿Restaurar el texto sin guardar en la ventana y el contenido anterior en el archivo?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Restore &amp;Both</source>
        <translation>Restaurar am&amp;bos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Old &amp;File Only</source>
        <translation>Solo el &amp;archivo anterior</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Neither</source>
        <translation>&amp;Ninguno</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>The unsaved text kept in %1 cannot be restored. %2</source>
        <translation>El texto sin guardar conservado en %1 no se puede restaurar. %2</translation>
    </message>
</context>
<context>
    <name>Runtime</name>
    <message>
        <location filename="../src/platform/runtime/ErrorBox.cpp" line="+36"/>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unexpected error: %1</source>
        <translation>Error inesperado: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected error</source>
        <translation>Error inesperado</translation>
    </message>
    <message>
        <location filename="../src/platform/runtime/Guarded.cpp" line="+26"/>
        <source>Cancelled, with what was asked for meanwhile.</source>
        <translation>Cancelado, junto con lo que se pidió mientras tanto.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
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
        <location line="+164"/>
        <location line="+29"/>
        <source>Open</source>
        <extracomment>AccessibleName
----------
Caption</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="-189"/>
        <location line="+164"/>
        <location line="+30"/>
        <source>Save</source>
        <extracomment>Hint
----------
Caption</extracomment>
        <translation>Guardar</translation>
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
        <translation>Copiar</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+199"/>
        <source>Cut</source>
        <extracomment>Hint
----------
Caption</extracomment>
        <translation>Cortar</translation>
    </message>
    <message>
        <location line="-195"/>
        <location line="+200"/>
        <source>Paste</source>
        <extracomment>Hint
----------
Caption</extracomment>
        <translation>Pegar</translation>
    </message>
    <message>
        <location line="-192"/>
        <source>WordWrap</source>
        <extracomment>Hint</extracomment>
        <translation>Ajuste de línea</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Convert Numbers</source>
        <extracomment>Hint</extracomment>
        <translation>Convertir números</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+159"/>
        <source>Close</source>
        <extracomment>Hint
----------
Caption</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="-154"/>
        <source>Text</source>
        <extracomment>AccessibleName</extracomment>
        <translation>Texto</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Status Bar</source>
        <extracomment>AccessibleName
----------
Hint</extracomment>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+67"/>
        <location line="+57"/>
        <source>Rot13 Selection</source>
        <extracomment>Caption</extracomment>
        <translation>Rot13 de la selección</translation>
    </message>
    <message>
        <location line="-119"/>
        <location line="+66"/>
        <location line="+58"/>
        <source>Rot47 Selection</source>
        <extracomment>Caption</extracomment>
        <translation>Rot47 de la selección</translation>
    </message>
    <message>
        <location line="-111"/>
        <source>About</source>
        <extracomment>Caption</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Text Files(*.txt)</source>
        <extracomment>a kind of file in the file dialog; keep the pattern in parentheses</extracomment>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+5"/>
        <source>All Files(*.*)</source>
        <extracomment>a kind of file in the file dialog; keep the pattern in parentheses</extracomment>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text Files(*.txt) </source>
        <extracomment>a kind of file in the file dialog; keep the pattern in parentheses</extracomment>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>File</source>
        <extracomment>Caption</extracomment>
        <translation>Archivo</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Edit</source>
        <extracomment>Caption</extracomment>
        <translation>Edición</translation>
    </message>
    <message>
        <location filename="../src/gui/Form_main.cpp" line="+94"/>
        <source>Select the text to rotate first.</source>
        <translation>Seleccione primero el texto que desea rotar.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <location filename="../src/gui/Unit2.dfm" line="+3"/>
        <source>About Quirlpad v.2</source>
        <extracomment>Caption</extracomment>
        <translation>Acerca de Quirlpad v.2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Two golden rings on a pale blue background</source>
        <extracomment>AccessibleName</extracomment>
        <translation>Dos anillos dorados sobre un fondo azul pálido</translation>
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
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location filename="../src/gui/Unit2.cpp" line="+8"/>
        <source>Quirlpad is freeware: use it and pass it on freely, at no charge and without warranty.
Copyright © 2026 the Quirlpad developers.
https://quirlpad.example.org
quirlpad@example.org</source>
        <translation>Quirlpad es software gratuito: úselo y compártalo libremente, sin coste alguno y sin garantía.
Copyright © 2026 los desarrolladores de Quirlpad.
https://quirlpad.example.org
quirlpad@example.org</translation>
    </message>
</context>
<context>
    <name>TextView</name>
    <message>
        <location filename="../src/platform/textview/CharacterRefusal.cpp" line="+46"/>
        <source>This text is %1, which has no %2; nothing was inserted.</source>
        <translation>Este texto está en %1, que no tiene %2; no se insertó nada.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This text is not UTF-8, so each of its characters is one byte, and %1 has none; nothing was inserted.</source>
        <translation>Este texto no es UTF-8, así que cada uno de sus caracteres es un byte, y ningún byte representa %1; no se insertó nada.</translation>
    </message>
</context>
<context>
    <name>UnsavedTextJournal</name>
    <message>
        <location filename="../src/gui/UnsavedTextJournal.cpp" line="+119"/>
        <source>%1 cannot be written</source>
        <translation>no se puede escribir en %1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Unsaved text is not being kept: %1.</source>
        <translation>El texto sin guardar no se está conservando: %1.</translation>
    </message>
</context>
</TS>
