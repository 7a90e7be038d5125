<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
<context>
    <name>TForm5</name>
    <message>
        <source>ZoRV</source>
        <translation>ZoRV</translation>
    </message>
</context>
</TS>
