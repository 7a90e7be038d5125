<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
<context>
    <name>ZoRV</name>
    <message>
        <source>ZoRV</source>
        <translation>ZoRV</translation>
    </message>
    <message>
        <source>Zlecenie </source>
        <translation>Order </translation>
    </message>
    <message>
        <source>Proces</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Operacja </source>
        <translation>Operation </translation>
    </message>
    <message>
        <source>Strategia</source>
        <translation>Strategy</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Kod</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Gr. Kompetencji</source>
        <translation>Competence group</translation>
    </message>
    <message>
        <source>Stanowisko </source>
        <translation>Workstation </translation>
    </message>
    <message>
        <source>Pracownik </source>
        <translation>Worker </translation>
    </message>
    <message>
        <source>Grupa </source>
        <translation>Group </translation>
        <source>Kalendarz_</source>
        <translation>Calendar_</translation>
    </message>
    <message>
        <source>Zasób zawsze dostępny</source>
        <translation>Resource always available</translation>
    </message>
    <message>
        <source>Ogólny</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Okres Niecykl. </source>
        <translation>Non-cyclic period </translation>
    </message>
    <message>
        <source>Okres Cykliczny </source>
        <translation>Cyclic period </translation>
    </message>
    <message>
        <source>Nie ma kalendarza o podanym Id: </source>
        <translation>There is no calendar with the given Id: </translation>
    </message>
    <message>
        <source> Przyjęto kalendarz domyślny.</source>
        <translation> The default calendar was assumed.</translation>
    </message>
    <message>
        <source>Operacja </source>
        <translation>Operation </translation>
    </message>
    <message>
        <source>Zlecenie </source>
        <translation>Order </translation>
    </message>
    <message>
        <source>Proc.</source>
        <translation>Proc.</translation>
    </message>
    <message>
        <source>Proces T. </source>
        <translation>Process T. </translation>
    </message>
    <message>
        <source>Nie ma dostępnych tylu pracowników: </source>
        <translation>There are not that many workers available: </translation>
    </message>
    <message>
        <source>poprawiono na</source>
        <translation>corrected to</translation>
    </message>
</context>
</TS>
