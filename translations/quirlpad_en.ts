<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>EncodingField</name>
    <message numerus="yes">
        <location filename="../src/gui/EncodingField.cpp" line="+31"/>
        <source>%1, %2 bytes not UTF-8</source>
        <translation>
            <numerusform>%1, %2 byte not UTF-8</numerusform>
            <numerusform>%1, %2 bytes not UTF-8</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+65"/>
        <source>%1 bytes of this file are not UTF-8; they are kept as they are.</source>
        <translation>
            <numerusform>%1 byte of this file is not UTF-8; it is kept as it is.</numerusform>
            <numerusform>%1 bytes of this file are not UTF-8; they are kept as they are.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestoreUnsavedText</name>
    <message numerus="yes">
        <location filename="../src/gui/RestoreUnsavedText.cpp" line="+31"/>
        <source>Quirlpad ended without closing on %1, with unsaved text (%2 lines; typed). Restore it?</source>
        <extracomment>%1 is the date and time, %2 the number of lines.</extracomment>
        <translation>
            <numerusform>Quirlpad ended without closing on %1, with unsaved text (%2 line; typed). Restore it?</numerusform>
            <numerusform>Quirlpad ended without closing on %1, with unsaved text (%2 lines; typed). Restore it?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Quirlpad ended without closing on %1, with unsaved text (%2 lines; from %3). Restore it?</source>
        <extracomment>%1 is the date and time, %2 the number of lines, %3 the file&apos;s name.</extracomment>
        <translation>
            <numerusform>Quirlpad ended without closing on %1, with unsaved text (%2 line; from %3). Restore it?</numerusform>
            <numerusform>Quirlpad ended without closing on %1, with unsaved text (%2 lines; from %3). Restore it?</numerusform>
        </translation>
    </message>
</context>
</TS>
