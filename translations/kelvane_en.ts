<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>WslNames</name>
    <message numerus="yes">
        <source>A name may have at most %n characters.</source>
        <translation>
            <numerusform>A name may have at most %n character.</numerusform>
            <numerusform>A name may have at most %n characters.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::RunningChanges</name>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
</context>
</TS>
