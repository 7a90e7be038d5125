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
        <source>Zasób</source>
        <translation>Resource</translation>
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
    </message>
    <message>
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
        <source>Proc.</source>
        <translation>Proc.</translation>
    </message>
    <message>
        <source>Proces T. </source>
        <translation>Process T. </translation>
    </message>
    <message>
        <source>System produkcyjny</source>
        <translation>Production system</translation>
    </message>
    <message>
        <source>Stanowiska</source>
        <translation>Workstations</translation>
    </message>
    <message>
        <source>Pracownicy</source>
        <translation>Workers</translation>
    </message>
    <message>
        <source>Grupy pracowników</source>
        <translation>Worker groups</translation>
    </message>
    <message>
        <source>Kompetencje pracownika</source>
        <translation>Competences of worker</translation>
    </message>
    <message>
        <source>Pracownicy w grupie</source>
        <translation>Workers in group</translation>
    </message>
    <message>
        <source>Kalendarze</source>
        <translation>Calendars</translation>
    </message>
    <message>
        <source>Okresy cykliczne</source>
        <translation>Cyclic periods</translation>
    </message>
    <message>
        <source>Okresy niecykliczne</source>
        <translation>Non-cyclic periods</translation>
    </message>
    <message>
        <source>Gniazdo</source>
        <translation>Work centre</translation>
    </message>
    <message>
        <source>Id kalendarza</source>
        <translation>Calendar Id</translation>
    </message>
    <message>
        <source>Pojemność</source>
        <translation>Capacity</translation>
    </message>
    <message>
        <source>info</source>
        <translation>info</translation>
    </message>
    <message>
        <source>Liczba osób</source>
        <translation>Number of people</translation>
    </message>
    <message>
        <source>Kolor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Kompetencje</source>
        <translation>Competences</translation>
    </message>
    <message>
        <source>Wartość</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Tpz własny</source>
        <translation>Own set-up time</translation>
    </message>
    <message>
        <source>Tj własny</source>
        <translation>Own unit time</translation>
    </message>
    <message>
        <source>Lp</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Wartość kompetencji</source>
        <translation>Competence value</translation>
    </message>
    <message>
        <source>i</source>
        <translation>i</translation>
    </message>
    <message>
        <source>Pozytywny</source>
        <translation>Positive</translation>
    </message>
    <message>
        <source>Początek Int</source>
        <translation>Start Int</translation>
    </message>
    <message>
        <source>Początek Data</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>Początek Czas</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Koniec Int</source>
        <translation>End Int</translation>
    </message>
    <message>
        <source>Koniec Data</source>
        <translation>End date</translation>
    </message>
    <message>
        <source>Koniec Czas</source>
        <translation>End time</translation>
    </message>
    <message>
        <source>Dzien tygodnia</source>
        <translation>Weekday</translation>
    </message>
    <message>
        <source>Wydajność</source>
        <translation>Efficiency</translation>
    </message>
    <message>
        <source>Nie ma dostępnych tylu pracowników: </source>
        <translation>There are not that many workers available: </translation>
    </message>
    <message>
        <source>poprawiono na</source>
        <translation>corrected to</translation>
    </message>
    <message>
        <source>Procesy</source>
        <translation>Processes</translation>
    </message>
    <message>
        <source>Poprzednich</source>
        <translation>Predecessors</translation>
    </message>
    <message>
        <source>Następnych</source>
        <translation>Successors</translation>
    </message>
    <message>
        <source>Operacje</source>
        <translation>Operations</translation>
    </message>
    <message>
        <source>Wywłaszczalna (pmtn)</source>
        <translation>Preemptive (pmtn)</translation>
    </message>
    <message>
        <source>Wznawialna (resum)</source>
        <translation>Resumable (resum)</translation>
    </message>
    <message>
        <source>min. zasobów</source>
        <translation>min. resources</translation>
    </message>
    <message>
        <source>maks. zasobów</source>
        <translation>max. resources</translation>
    </message>
    <message>
        <source>Zamienność zasobów</source>
        <translation>Resource exchange</translation>
    </message>
    <message>
        <source>Czas prop.</source>
        <translation>Prop. time</translation>
    </message>
    <message>
        <source>Relacja z nast.</source>
        <translation>Relation to next</translation>
    </message>
    <message>
        <source>Krytyczna</source>
        <translation>Critical</translation>
    </message>
    <message>
        <source>Pkt kontrolny</source>
        <translation>Checkpoint</translation>
    </message>
    <message>
        <source>Id Gr.wiodącej</source>
        <translation>Leading group Id</translation>
    </message>
    <message>
        <source>ZamianaZasWGrOper.</source>
        <translation>ResExchInOperGroup</translation>
    </message>
    <message>
        <source>Identyfikator kompetencji</source>
        <translation>Competence identifier</translation>
    </message>
    <message>
        <source>IdZlec.</source>
        <translation>OrderId</translation>
    </message>
    <message>
        <source>Priorytet</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Nazwa grupy</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>Inny czas trwania (-1 bez zmian)</source>
        <translation>Other duration (-1 no change)</translation>
    </message>
    <message>
        <source>Korekta rozpoczęcia</source>
        <translation>Start correction</translation>
    </message>
    <message>
        <source>Inny tpz (-1 bez zmian)</source>
        <translation>Other setup time (-1 no change)</translation>
    </message>
    <message>
        <source>Zależna</source>
        <translation>Dependent</translation>
    </message>
    <message>
        <source>Identyfikator Kompetencji</source>
        <translation>Competence Identifier</translation>
    </message>
    <message>
        <source>ZamianaZas w Zlec.</source>
        <translation>ResExch in Order</translation>
    </message>
    <message>
        <source>Zlecenia produkcyjne</source>
        <translation>Production orders</translation>
    </message>
    <message>
        <source>Procesy w zleceniu</source>
        <translation>Processes in the order</translation>
    </message>
    <message>
        <source>Proces Gł.</source>
        <translation>Main proc.</translation>
    </message>
    <message>
        <source>Nazwa proc.</source>
        <translation>Proc. name</translation>
    </message>
    <message>
        <source>Symbol proc.</source>
        <translation>Proc. symbol</translation>
    </message>
    <message>
        <source>Liczba szt.</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Szt.w partii</source>
        <translation>Batch qty</translation>
    </message>
    <message>
        <source>Przepływ</source>
        <translation>Flow</translation>
    </message>
    <message>
        <source>Rozp.(int.)</source>
        <translation>Release (int.)</translation>
    </message>
    <message>
        <source>Rozp.(Data)</source>
        <translation>Release (date)</translation>
    </message>
    <message>
        <source>Rozp.(Godz)</source>
        <translation>Release (time)</translation>
    </message>
    <message>
        <source>Termin (int.)</source>
        <translation>Due (int.)</translation>
    </message>
    <message>
        <source>Termin (Data)</source>
        <translation>Due (date)</translation>
    </message>
    <message>
        <source>Termin (Godz)</source>
        <translation>Due (time)</translation>
    </message>
    <message>
        <source>Ustawienia harmonogramowania</source>
        <translation>Scheduling settings</translation>
    </message>
    <message>
        <source>Harmonogramowanie</source>
        <translation>Scheduling</translation>
    </message>
    <message>
        <source>Algorytmy</source>
        <translation>Algorithms</translation>
    </message>
    <message>
        <source>wszystkie</source>
        <translation>all</translation>
    </message>
    <message>
        <source>List - wg listy zleceń</source>
        <translation>List - by the order list</translation>
    </message>
    <message>
        <source>Op - równoległy, wg dostępnych operacji</source>
        <translation>Op - parallel, by available operations</translation>
    </message>
    <message>
        <source>RevList - wg listy zleceń od końca</source>
        <translation>RevList - by the order list from the end</translation>
    </message>
    <message>
        <source>minPrior - min. priorytetu</source>
        <translation>minPrior - min. priority</translation>
    </message>
    <message>
        <source>maxPrior - maks. priorytetu</source>
        <translation>maxPrior - max. priority</translation>
    </message>
    <message>
        <source>EDD - najwcz. termin dyrektywny</source>
        <translation>EDD - earliest due date</translation>
    </message>
    <message>
        <source>LDD - najpóźń. termin dyrektywny</source>
        <translation>LDD - latest due date</translation>
    </message>
    <message>
        <source>ERD - najwcz. termin rozpoczęcia</source>
        <translation>ERD - earliest release date</translation>
    </message>
    <message>
        <source>LRD - najpóźn. termin rozpoczęcia</source>
        <translation>LRD - latest release date</translation>
    </message>
    <message>
        <source>LPT - najdłuższy czas trwania</source>
        <translation>LPT - longest processing time</translation>
    </message>
    <message>
        <source>SPT - najkrótszy czas trwania</source>
        <translation>SPT - shortest processing time</translation>
    </message>
    <message>
        <source>Gupta - reguła Gupty</source>
        <translation>Gupta - Gupta's rule</translation>
    </message>
    <message>
        <source>Palmer - regula Palmera</source>
        <translation>Palmer - Palmer's rule</translation>
    </message>
    <message>
        <source>Random - szeregowanie losowe</source>
        <translation>Random - random sequencing</translation>
    </message>
    <message>
        <source>A_11 - algorytm Johnsona (2M)</source>
        <translation>A_11 - Johnson's algorithm (2M)</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>liczba iteracji:</source>
        <translation>iterations:</translation>
    </message>
    <message>
        <source>usuwanie identycznych rozwiązań</source>
        <translation>remove identical solutions</translation>
    </message>
    <message>
        <source>na poziomie operacji (harm. w przód)</source>
        <translation>at operation level (forward scheduling)</translation>
    </message>
    <message>
        <source>ANT Mrówkowy</source>
        <translation>ANT colony</translation>
    </message>
    <message>
        <source>Wybór wariantu</source>
        <translation>Variant choice</translation>
    </message>
    <message>
        <source> Wybór zasobu z równoległych </source>
        <translation> Choice of resource among parallel ones </translation>
    </message>
    <message>
        <source>wg przew. czasu rozp./zakończ., min. wskaźnika (W)</source>
        <translation>by expected start/end time, min. indicator (W)</translation>
    </message>
    <message>
        <source>wg min. wskaźnika (W), przew. czasu rozp./zakończ.</source>
        <translation>by min. indicator (W), expected start/end time</translation>
    </message>
    <message>
        <source>losowy</source>
        <translation>random</translation>
    </message>
    <message>
        <source>równomierne obciążenie</source>
        <translation>even load</translation>
    </message>
    <message>
        <source>min. liczba zasobów, wg listy globalnej</source>
        <translation>min. number of resources, by the global list</translation>
    </message>
    <message>
        <source>pozycja rankingowa w grupie</source>
        <translation>ranking position in the group</translation>
    </message>
    <message>
        <source>Normalizacja</source>
        <translation>Normalisation</translation>
    </message>
    <message>
        <source>Parametr operacji</source>
        <translation>Operation parameter</translation>
    </message>
    <message>
        <source>Waga</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Czas jednostkowy (t)</source>
        <translation>Unit time (t)</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Priorytet kontynuacji zlecenia na zasobie</source>
        <translation>Priority of continuing an order on a resource</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>none</translation>
    </message>
    <message>
        <source>dowolna operacja</source>
        <translation>any operation</translation>
    </message>
    <message>
        <source>bezpośredni poprzednik/następnik</source>
        <translation>direct predecessor/successor</translation>
    </message>
    <message>
        <source>Opcje</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Planowanie z tpz</source>
        <translation>Planning with set-up times</translation>
    </message>
    <message>
        <source>Planowanie zasobów ludzkich</source>
        <translation>Planning human resources</translation>
    </message>
    <message>
        <source>Planowanie z kalendarzem</source>
        <translation>Planning with calendars</translation>
    </message>
    <message>
        <source>Korekta terminów operacji z relacją typu 1</source>
        <translation>Correction of dates of operations with a type-1 relation</translation>
    </message>
    <message>
        <source>Min. liczba zasobów = liczba różnych zasobów</source>
        <translation>Min. number of resources = number of different resources</translation>
    </message>
    <message>
        <source>Zasób o pojemności &gt; 1 nie zastępuje drugiego zasobu</source>
        <translation>A resource of capacity &gt; 1 does not replace a second resource</translation>
    </message>
    <message>
        <source> Kolejność procesów równoległych </source>
        <translation> Order of parallel processes </translation>
    </message>
    <message>
        <source>wg przyjętej reguły</source>
        <translation>by the rule in use</translation>
    </message>
    <message>
        <source>wg min. czasu pierwszej/ostatniej operacji</source>
        <translation>by min. time of the first/last operation</translation>
    </message>
    <message>
        <source>losowo</source>
        <translation>random</translation>
    </message>
    <message>
        <source>priorytet operacji</source>
        <translation>operation priority</translation>
    </message>
    <message>
        <source>luz CPM</source>
        <translation>CPM slack</translation>
    </message>
    <message>
        <source>Kara</source>
        <translation>Penalty</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Grupa Kr.</source>
        <translation>Crit. group</translation>
    </message>
    <message>
        <source>CrPath</source>
        <translation>CrPath</translation>
    </message>
    <message>
        <source>Zasób kryt.</source>
        <translation>Critical res.</translation>
    </message>
    <message>
        <source>ZL Id</source>
        <translation>Order Id</translation>
    </message>
    <message>
        <source>Proc Id</source>
        <translation>Proc Id</translation>
    </message>
    <message>
        <source>Proc Nazwa</source>
        <translation>Proc name</translation>
    </message>
    <message>
        <source>Zak. (int)</source>
        <translation>End (int)</translation>
    </message>
    <message>
        <source>Zak. (Data)</source>
        <translation>End (date)</translation>
    </message>
    <message>
        <source>Zak. (Godz)</source>
        <translation>End (time)</translation>
    </message>
    <message>
        <source>Ilość/wsad</source>
        <translation>Qty/batch</translation>
    </message>
    <message>
        <source>Zamiana stanowiska</source>
        <translation>Workstation change</translation>
    </message>
    <message>
        <source>Nazwa zlecenia</source>
        <translation>Order name</translation>
    </message>
    <message>
        <source>Nr op.</source>
        <translation>Op. no.</translation>
    </message>
    <message>
        <source>tpz</source>
        <translation>Setup time</translation>
    </message>
    <message>
        <source>tj</source>
        <translation>Unit time</translation>
    </message>
    <message>
        <source>liczba szt.</source>
        <translation>quantity</translation>
    </message>
    <message>
        <source>termin rozp.</source>
        <translation>start</translation>
    </message>
    <message>
        <source>Czas trwania</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>czas zakończenia</source>
        <translation>end time</translation>
    </message>
    <message>
        <source>Ukończona</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>oczekuje</source>
        <translation>waiting</translation>
    </message>
    <message>
        <source>Zablokowana</source>
        <translation>Locked</translation>
    </message>
    <message>
        <source>Id na wykresie</source>
        <translation>Id on chart</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Tj zuzyty</source>
        <translation>Tj used</translation>
    </message>
    <message>
        <source>Id przerwy</source>
        <translation>Break Id</translation>
    </message>
    <message>
        <source>Cykl</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <source>przerwy ze stanowisk</source>
        <translation>breaks of workstations</translation>
    </message>
    <message>
        <source>czas zakończenia (Cmax)</source>
        <translation>completion time (Cmax)</translation>
    </message>
    <message>
        <source>średni cykl produkcyjny (CSr)</source>
        <translation>mean production cycle (CSr)</translation>
    </message>
    <message>
        <source>maksymalny czas przepływu (Fmax)</source>
        <translation>maximal flow time (Fmax)</translation>
    </message>
    <message>
        <source>średni czas przepływu (FSr)</source>
        <translation>mean flow time (FSr)</translation>
    </message>
    <message>
        <source>maksymalna nieterminowość (Lmax)</source>
        <translation>maximal lateness (Lmax)</translation>
    </message>
    <message>
        <source>średnia nieterminowość (LSr)</source>
        <translation>mean lateness (LSr)</translation>
    </message>
    <message>
        <source>maksymalne opóźnienie (Tmax)</source>
        <translation>maximal tardiness (Tmax)</translation>
    </message>
    <message>
        <source>średnie opóźnienie (TSr)</source>
        <translation>mean tardiness (TSr)</translation>
    </message>
    <message>
        <source>maksymalne wyprzedzenie (Emax)</source>
        <translation>maximal earliness (Emax)</translation>
    </message>
    <message>
        <source>średnie wyprzedzenie (ESr)</source>
        <translation>mean earliness (ESr)</translation>
    </message>
    <message>
        <source>liczba zleceń opóźnionych (U)</source>
        <translation>number of late orders (U)</translation>
    </message>
    <message>
        <source>koszt całkowity (KSum)</source>
        <translation>total cost (KSum)</translation>
    </message>
    <message>
        <source>koszt nieterminowości (KLat)</source>
        <translation>lateness cost (KLat)</translation>
    </message>
    <message>
        <source>koszt opóźnień (KTar)</source>
        <translation>tardiness cost (KTar)</translation>
    </message>
    <message>
        <source>koszt wyprzedzeń (KEar)</source>
        <translation>earliness cost (KEar)</translation>
    </message>
    <message>
        <source>liczba przekroczeń cykli (YV_LPC)</source>
        <translation>number of cycle overruns (YV_LPC)</translation>
    </message>
    <message>
        <source>Zlecenia bez oceny</source>
        <translation>Orders not rated</translation>
    </message>
    <message>
        <source>Zlecenia - wszystkie kryteria</source>
        <translation>Orders - all criteria</translation>
    </message>
    <message>
        <source>Zlecenia forward</source>
        <translation>Orders forward</translation>
    </message>
    <message>
        <source>Zlecenia backward</source>
        <translation>Orders backward</translation>
    </message>
    <message>
        <source>Bieżący czas</source>
        <translation>Current time</translation>
    </message>
    <message>
        <source>Harmonogram</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Szczegóły zasobów</source>
        <translation>Resource details</translation>
    </message>
    <message>
        <source>Szczegóły zleceń</source>
        <translation>Order details</translation>
    </message>
    <message>
        <source>Szczegóły grup zleceń</source>
        <translation>Order group details</translation>
    </message>
    <message>
        <source>praca od</source>
        <translation>work from</translation>
    </message>
    <message>
        <source>praca do</source>
        <translation>work to</translation>
    </message>
    <message>
        <source>dlg okresu</source>
        <translation>period length</translation>
    </message>
    <message>
        <source>suma tj</source>
        <translation>sum tj</translation>
    </message>
    <message>
        <source>suma tpz + tj</source>
        <translation>sum tpz + tj</translation>
    </message>
    <message>
        <source>% udział tj</source>
        <translation>% share tj</translation>
    </message>
    <message>
        <source>% udział tj + tpz</source>
        <translation>% share tj + tpz</translation>
    </message>
    <message>
        <source>tj w przedziale</source>
        <translation>tj in range</translation>
    </message>
    <message>
        <source>tpz + tj w przedziale</source>
        <translation>tpz + tj in range</translation>
    </message>
    <message>
        <source>Zlecenia</source>
        <translation>Orders</translation>
    </message>
    <message>
        <source>Termin gotowości</source>
        <translation>Release date</translation>
    </message>
    <message>
        <source>Rozpoczęcie</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Zakończenie</source>
        <translation>Completion</translation>
    </message>
    <message>
        <source>Czas przepływu</source>
        <translation>Flow time</translation>
    </message>
    <message>
        <source>Czas przepływu Cj-rj</source>
        <translation>Flow time Cj-rj</translation>
    </message>
    <message>
        <source>Okres pobytu</source>
        <translation>Stay</translation>
    </message>
    <message>
        <source>Okres pobytu bgn-end</source>
        <translation>Stay bgn-end</translation>
    </message>
    <message>
        <source>Nieterminowość</source>
        <translation>Lateness</translation>
    </message>
    <message>
        <source>Opóźnienie</source>
        <translation>Tardiness</translation>
    </message>
    <message>
        <source>Wyprzedzenie</source>
        <translation>Earliness</translation>
    </message>
    <message>
        <source>Zlecenie spóźnione</source>
        <translation>Late order</translation>
    </message>
    <message>
        <source>Koszt operacji</source>
        <translation>Operation cost</translation>
    </message>
    <message>
        <source>Koszt</source>
        <translation>Cost</translation>
    </message>
    <message>
        <source>Maks.</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Śr.</source>
        <translation>Avg.</translation>
    </message>
    <message>
        <source>Suma</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>wszystkie gr.</source>
        <translation>all groups</translation>
    </message>
    <message>
        <source>Raport został zapisany w bieżącym katalogu, w pliku: </source>
        <translation>The report has been saved in the current folder, in the file: </translation>
    </message>
    <message>
        <source>raport został zapisany w pliku: </source>
        <translation>the report has been saved in the file: </translation>
    </message>
    <message>
        <source>nie wybrano harmonogramu</source>
        <translation>no schedule selected</translation>
    </message>
    <message>
        <source>, uwagi: </source>
        <translation>, remarks: </translation>
    </message>
    <message>
        <source>, brak uwag.</source>
        <translation>, no remarks.</translation>
    </message>
    <message>
        <source>Raporty</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>Wyczyść</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Zawijanie wierszy</source>
        <translation>Word wrap</translation>
    </message>
    <message>
        <source>zapisz do pliku</source>
        <translation>save to file</translation>
    </message>
    <message>
        <source>uwagi</source>
        <translation>remarks</translation>
    </message>
    <message>
        <source>ZapisUkładania</source>
        <translation>Scheduling record</translation>
    </message>
    <message>
        <source>KartyPracy&gt;XLS</source>
        <translation>Job cards&gt;XLS</translation>
    </message>
    <message>
        <source>Utworz</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Aktualizacja</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Relacje operacji</source>
        <translation>Operation relations</translation>
    </message>
    <message>
        <source>Oceń bieżący harm.</source>
        <translation>Rate current sched.</translation>
    </message>
    <message>
        <source>Aktualizuj</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Dopasuj</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Graf zlecenia (procesy zlecenia)</source>
        <translation>Order graph (order processes)</translation>
    </message>
    <message>
        <source>Graf procesu technologicznego (operacje)</source>
        <translation>Technological process graph (operations)</translation>
    </message>
    <message>
        <source>Struktura technologii (x / liczba)</source>
        <translation>Technology structure (x / quantity)</translation>
    </message>
    <message>
        <source>Schemat jako obraz do schowka (w wybranej skali - 200 % daje obraz o większej rozdzielczości)</source>
        <translation>Diagram as a picture to the clipboard (at the chosen scale - 200 % gives a picture of higher resolution)</translation>
    </message>
    <message>
        <source>Skala podglądu (Dopasuj - cały rysunek w oknie)</source>
        <translation>Preview scale (Fit - the whole drawing in the window)</translation>
    </message>
    <message>
        <source>Zlecenie albo proces technologiczny do narysowania (Przerysuj - zaznaczony w oknie głównym)</source>
        <translation>Order or technological process to draw (Redraw - the one selected in the main window)</translation>
    </message>
    <message>
        <source>Graf zlecenia: procesy, operacje i krawędzie ścieżki krytycznej na czerwono</source>
        <translation>Order graph: processes, operations and edges of the critical path in red</translation>
    </message>
    <message>
        <source>Rysuj zlecenie / proces zaznaczony w oknie głównym</source>
        <translation>Draw the order / process selected in the main window</translation>
    </message>
    <message>
        <source>Kopiuj do schowka</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>Ścieżka krytyczna</source>
        <translation>Critical path</translation>
    </message>
    <message>
        <source>rozmiar </source>
        <translation>size </translation>
    </message>
    <message>
        <source>Graf - wybierz zlecenie z listy u góry okna</source>
        <translation>Graph - choose an order from the list at the top of the window</translation>
    </message>
    <message>
        <source>Graf - wybierz proces technologiczny z listy u góry okna</source>
        <translation>Graph - choose a technological process from the list at the top of the window</translation>
    </message>
    <message>
        <source>Błąd: Rysunek jest pusty!</source>
        <translation>Error: The drawing is empty!</translation>
    </message>
    <message>
        <source>Plik został zapisany pomyślnie!</source>
        <translation>The file has been saved successfully!</translation>
    </message>
    <message>
        <source>Rysunek w tej skali jest za duży, aby go utworzyć. Wybierz mniejszą skalę.</source>
        <translation>The drawing is too large to make at this scale. Choose a smaller scale.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać pliku </source>
        <translation>Could not save the file </translation>
    </message>
    <message>
        <source>Graf (test)</source>
        <translation>Graph (test)</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Przestawianie</source>
        <translation>Reordering</translation>
    </message>
    <message>
        <source>Przerysuj</source>
        <translation>Redraw</translation>
    </message>
    <message>
        <source>Panel ustawień</source>
        <translation>Settings panel</translation>
    </message>
    <message>
        <source>Zapisz schemat</source>
        <translation>Save diagram</translation>
    </message>
    <message>
        <source>Odstępy</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>Wyświetlanie</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Oznaczenia procesów </source>
        <translation>Process labels </translation>
    </message>
    <message>
        <source> Oznaczenie operacji </source>
        <translation> Operation label </translation>
    </message>
    <message>
        <source>Kierunek grafu </source>
        <translation>Graph direction </translation>
    </message>
    <message>
        <source>Dosunięcie procesów</source>
        <translation>Process alignment</translation>
    </message>
    <message>
        <source> Pozycja procesu w poziomie</source>
        <translation> Horizontal process position</translation>
    </message>
    <message>
        <source> Pozycja procesu w pionie </source>
        <translation> Vertical process position </translation>
    </message>
    <message>
        <source>Poziomy</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Pionowy</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Do lewej</source>
        <translation>To the left</translation>
    </message>
    <message>
        <source>Do prawej</source>
        <translation>To the right</translation>
    </message>
    <message>
        <source>Uchwyty</source>
        <translation>Handles</translation>
    </message>
    <message>
        <source>B &amp;&amp; W</source>
        <translation>B &amp;&amp; W</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Czas operacji</source>
        <translation>Operation time</translation>
    </message>
    <message>
        <source>Zlecenie</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Węzły</source>
        <translation>Nodes</translation>
    </message>
    <message>
        <source>Krawędzie</source>
        <translation>Edges</translation>
    </message>
    <message>
        <source>Rozmiar węzła</source>
        <translation>Node size</translation>
    </message>
    <message>
        <source>Odstęp w poziomie</source>
        <translation>Horizontal distance</translation>
    </message>
    <message>
        <source>Odstęp w pionie</source>
        <translation>Vertical distance</translation>
    </message>
    <message>
        <source>dX węzła</source>
        <translation>Node dX</translation>
    </message>
    <message>
        <source>dY węzła</source>
        <translation>Node dY</translation>
    </message>
    <message>
        <source>dX napisu zlecenia</source>
        <translation>Order caption dX</translation>
    </message>
    <message>
        <source>dY napisu zlecenia</source>
        <translation>Order caption dY</translation>
    </message>
    <message>
        <source>dX napisu procesu</source>
        <translation>Process caption dX</translation>
    </message>
    <message>
        <source>dY napisu procesu</source>
        <translation>Process caption dY</translation>
    </message>
    <message>
        <source>dX napisu węzła</source>
        <translation>Node label dX</translation>
    </message>
    <message>
        <source>dY napisu węzła</source>
        <translation>Node label dY</translation>
    </message>
    <message>
        <source>Procesy i zlecenia</source>
        <translation>Processes and orders</translation>
    </message>
    <message>
        <source>Struktury procesów</source>
        <translation>Process structures</translation>
    </message>
    <message>
        <source> Procesy </source>
        <translation> Processes </translation>
    </message>
    <message>
        <source>Lista operacji</source>
        <translation>Operation list</translation>
    </message>
    <message>
        <source>Grupy zasobów dodatkowych</source>
        <translation>Additional resource groups</translation>
    </message>
    <message>
        <source>Czasy jednostkowe</source>
        <translation>Unit times</translation>
    </message>
    <message>
        <source>Tpz</source>
        <translation>Set-up times</translation>
    </message>
    <message>
        <source>Koszty operacji</source>
        <translation>Operation costs</translation>
    </message>
    <message>
        <source>Przebiegi równoległe</source>
        <translation>Parallel runs</translation>
    </message>
    <message>
        <source>Opóźnienie następnej operacji</source>
        <translation>Delay of the next operation</translation>
    </message>
    <message>
        <source>Flow shop - Operation times</source>
        <translation>Flow shop - Operation times</translation>
    </message>
    <message>
        <source>nieokreślony czas jednostkowy! </source>
        <translation>unit time not defined! </translation>
    </message>
    <message>
        <source>nie określono czasu operacji [%1,%2]!</source>
        <translation>operation time not defined [%1,%2]!</translation>
    </message>
    <message>
        <source>Zapisz (Ctrl + S)</source>
        <translation>Save (Ctrl + S)</translation>
    </message>
    <message>
        <source>Zapisz do *.csv</source>
        <translation>Save to *.csv</translation>
    </message>
    <message>
        <source>Wypisz dane</source>
        <translation>List data</translation>
    </message>
    <message>
        <source>Zmiana relacji</source>
        <translation>Change relation</translation>
    </message>
    <message>
        <source>Zmien we wszystkich procesach</source>
        <translation>Change in all processes</translation>
    </message>
    <message>
        <source>Zmien we wszystkich operacjach</source>
        <translation>Change in all operations</translation>
    </message>
    <message>
        <source>Nazwa w wierszach</source>
        <translation>Name in rows</translation>
    </message>
    <message>
        <source>Sort. wg nr</source>
        <translation>Sort by no.</translation>
    </message>
    <message>
        <source>Sortowanie operacji wg ustalonych nr</source>
        <translation>Sort operations by their set numbers</translation>
    </message>
    <message>
        <source>Nowe numery Op.</source>
        <translation>Renumber op.</translation>
    </message>
    <message>
        <source>Nadaj nowe numery operacjom</source>
        <translation>Give the operations new numbers</translation>
    </message>
    <message>
        <source>Podaj nową wartość</source>
        <translation>Enter a new value</translation>
    </message>
    <message>
        <source> we wszystkich procesach</source>
        <translation> in all processes</translation>
    </message>
    <message>
        <source>Operacje wznawialne</source>
        <translation>Resumable operations</translation>
    </message>
    <message>
        <source>Operacje wywłaszczalne</source>
        <translation>Preemptive operations</translation>
    </message>
    <message>
        <source>Min liczba zasobów</source>
        <translation>Min number of resources</translation>
    </message>
    <message>
        <source>Minimalna liczba zasobów: </source>
        <translation>Minimum number of resources: </translation>
    </message>
    <message>
        <source>Maks liczba zasobów</source>
        <translation>Max number of resources</translation>
    </message>
    <message>
        <source>Maksymalna liczba zasobów: </source>
        <translation>Maximum number of resources: </translation>
    </message>
    <message>
        <source>Czas proporcjonalny</source>
        <translation>Proportional time</translation>
    </message>
    <message>
        <source>Relacja z następną Op.</source>
        <translation>Relation with next op.</translation>
    </message>
    <message>
        <source>Relacja z następną operacją: </source>
        <translation>Relation with the next operation: </translation>
    </message>
    <message>
        <source>Wznawialna</source>
        <translation>Resumable</translation>
    </message>
    <message>
        <source>Wywłaszczalna</source>
        <translation>Preemptive</translation>
    </message>
    <message>
        <source>Min liczba zasobów dod.</source>
        <translation>Min number of add. resources</translation>
    </message>
    <message>
        <source>Maks liczba zasobów dod.</source>
        <translation>Max number of add. resources</translation>
    </message>
    <message>
        <source>Relacja z następną</source>
        <translation>Relation with next</translation>
    </message>
    <message>
        <source>Typ relacji z następną: </source>
        <translation>Type of relation with the next: </translation>
    </message>
    <message>
        <source>Tak</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Dodawaj na koniec listy</source>
        <translation>Add at the end of the list</translation>
    </message>
    <message>
        <source>Nowe kolory</source>
        <translation>New colours</translation>
    </message>
    <message>
        <source>Skala szarości</source>
        <translation>Greyscale</translation>
    </message>
    <message>
        <source>Zestawienie zawiera powiązania (relacje) typu nadrzędny-podrzędny między procesami w strukturze.</source>
        <translation>The table holds the parent-child links (relations) between the processes of a structure.</translation>
    </message>
    <message>
        <source>Zlecenie na dany proces będzie zawierało również wszystkie jego procesy podrzędne (poprzedniki).</source>
        <translation>An order for a process will also hold all its child processes (predecessors).</translation>
    </message>
    <message>
        <source>Znak 'x' oznacza, że proces w wierszu jest wykonywany przed procesem w kolumnie - w wierszach są poprzedniki, w kolumnach następniki.</source>
        <translation>The mark 'x' means that the process in the row is done before the process in the column - rows hold predecessors, columns successors.</translation>
    </message>
    <message>
        <source>Znak 'x' oznacza, że proces w wierszu jest wykonywany przed procesem w kolumnie - w wierszach są poprzedniki, w kolumnach następniki</source>
        <translation>The mark 'x' means that the process in the row is done before the process in the column - rows hold predecessors, columns successors</translation>
    </message>
    <message>
        <source>Zmiana strategii</source>
        <translation>Change strategy</translation>
    </message>
    <message>
        <source>Wszystkie </source>
        <translation>All </translation>
    </message>
    <message>
        <source>Zmiana przepływu</source>
        <translation>Change flow</translation>
    </message>
    <message>
        <source>Szeregowy</source>
        <translation>Serial</translation>
    </message>
    <message>
        <source>Niezależny</source>
        <translation>Independent</translation>
    </message>
    <message>
        <source>Szereg.-Niezal</source>
        <translation>Serial-Indep.</translation>
    </message>
    <message>
        <source>Zmiana terminów dyrektywnych</source>
        <translation>Change due dates</translation>
    </message>
    <message>
        <source>Wszystkich zleceń</source>
        <translation>Of all orders</translation>
    </message>
    <message>
        <source>Ustalanie nowego terminu dyrektywnego dla wszystkich zleceń:</source>
        <translation>Setting a new due date for all orders:</translation>
    </message>
    <message>
        <source>Nowy termin:</source>
        <translation>New date:</translation>
    </message>
    <message>
        <source>Zmiana statusów zleceń</source>
        <translation>Change order statuses</translation>
    </message>
    <message>
        <source>Zmiana Grupy Kryteriów Oceny</source>
        <translation>Change evaluation criteria group</translation>
    </message>
    <message>
        <source>Wszystkie do grupy </source>
        <translation>All to group </translation>
    </message>
    <message>
        <source>Wszystkie do grupy ...</source>
        <translation>All to group ...</translation>
    </message>
    <message>
        <source>Zmiana Grup Kryteriow Oceny wszystkim zleceniom</source>
        <translation>Change the evaluation criteria group of all orders</translation>
    </message>
    <message>
        <source>Podaj numer grupy:</source>
        <translation>Enter the group number:</translation>
    </message>
    <message>
        <source>Aut. aktualizacja (reset czasów rozp.)</source>
        <translation>Auto update (reset start times)</translation>
    </message>
    <message>
        <source>Dane losowe</source>
        <translation>Random data</translation>
    </message>
    <message>
        <source>Liczba tygodni</source>
        <translation>Number of weeks</translation>
    </message>
    <message>
        <source>Zapisz wprowadzone dane</source>
        <translation>Save the entered data</translation>
    </message>
    <message>
        <source>Tydzień roboczy</source>
        <translation>Working week</translation>
    </message>
    <message>
        <source>Wyjątki</source>
        <translation>Exceptions</translation>
    </message>
    <message>
        <source>Kalendarz standardowy</source>
        <translation>Standard calendar</translation>
    </message>
    <message>
        <source> Liczba zmian </source>
        <translation> Number of shifts </translation>
    </message>
    <message>
        <source>dł. zmiany [h]</source>
        <translation>shift length [h]</translation>
    </message>
    <message>
        <source>Utwórz</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Grupy Pracowników</source>
        <translation>Worker groups</translation>
    </message>
    <message>
        <source>Przerwy i nadgodziny</source>
        <translation>Breaks and overtime</translation>
    </message>
    <message>
        <source>Chcesz usunąć zaznaczoną grupę?</source>
        <translation>Delete the selected group?</translation>
    </message>
    <message>
        <source>Pokaż przerwy</source>
        <translation>Show breaks</translation>
    </message>
    <message>
        <source>Stanowiska&#xd;
   Pojemność: maksymalna liczba jednocześnie wykonywanych zadań (operacji)&#xd;
</source>
        <translation>Workstations&#xd;
   Capacity: the maximum number of tasks (operations) done at the same time&#xd;
</translation>
    </message>
    <message>
        <source>Przerwy lub nadgodziny&#xd;
Służą do dodawania okresów pracy do zaznaczonego stanowiska, poza kalendarzem czasu pracy, który może być wspólny dla większej liczby zasobów.&#xd;
Okres negatywny oznacza przerwę, pozytywny - nadgodziny.&#xd;
</source>
        <translation>Breaks or overtime&#xd;
They add working periods to the selected workstation outside its working-time calendar, which may be shared by many resources.&#xd;
A negative period is a break, a positive one overtime.&#xd;
</translation>
    </message>
    <message>
        <source>Przerwy i nadgodziny&#xd;
Okresy pracy nieuwzględniane w kalendarzu czasu pracy. Przypisywane są wyłącznie do wskazanego zasobu.&#xd;
Okres negatywny oznacza przerwę, pozytywny - nadgodziny.&#xd;
</source>
        <translation>Breaks and overtime&#xd;
Working periods not in the working-time calendar. They belong to the given resource only.&#xd;
A negative period is a break, a positive one overtime.&#xd;
</translation>
    </message>
    <message>
        <source>Procesy technologiczne bez operacji (%1) zostaną usunięte razem ze zleceniami (%2). Usunąć?</source>
        <translation>Technological processes without operations (%1) will be deleted together with their orders (%2). Delete?</translation>
    </message>
    <message>
        <source>Oznaczać zasoby wg: %s?</source>
        <translation>Mark resources by: %s?</translation>
    </message>
    <message>
        <source>Ocena wielokryterialna</source>
        <translation>Multi-criteria evaluation</translation>
    </message>
    <message>
        <source>Wyniki</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Przelicz oceny</source>
        <translation>Recalculate ratings</translation>
    </message>
    <message>
        <source>Uwzgl. wag</source>
        <translation>Use weights</translation>
    </message>
    <message>
        <source>Sortowanie wg:</source>
        <translation>Sort by:</translation>
    </message>
    <message>
        <source>miejsca po przecinku </source>
        <translation>decimal places </translation>
    </message>
    <message>
        <source>Eksperci</source>
        <translation>Experts</translation>
    </message>
    <message>
        <source>Kryteria ocen</source>
        <translation>Rating criteria</translation>
    </message>
    <message>
        <source>Grupy Kryteriów Oceny</source>
        <translation>Evaluation criteria groups</translation>
    </message>
    <message>
        <source>Grupy Kryteriów do Zleceń </source>
        <translation>Criteria groups for orders </translation>
    </message>
    <message>
        <source>Domyślne</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>Zapis</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Porównanie kryteriów</source>
        <translation>Criteria comparison</translation>
    </message>
    <message>
        <source>wagi przez porównanie kryteriów</source>
        <translation>weights by comparing criteria</translation>
    </message>
    <message>
        <source>Losowo</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Równe</source>
        <translation>Equal</translation>
    </message>
    <message>
        <source>Ustaw</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Wykresy</source>
        <translation>Charts</translation>
    </message>
    <message>
        <source>Wykres Gantta</source>
        <translation>Gantt chart</translation>
    </message>
    <message>
        <source>Bars height</source>
        <translation>Bars height</translation>
    </message>
    <message>
        <source>height of bars </source>
        <translation>height of bars </translation>
    </message>
    <message>
        <source>save chart as: *.bmp, *.wmf, *.emf</source>
        <translation>save chart as: *.bmp, *.wmf, *.emf</translation>
    </message>
    <message>
        <source>Kopiuj do schowka (emf)</source>
        <translation>Copy to clipboard (emf)</translation>
    </message>
    <message>
        <source>Kopiuj do schowka (wmf)</source>
        <translation>Copy to clipboard (wmf)</translation>
    </message>
    <message>
        <source>Kopiuj do schowka (bmp)</source>
        <translation>Copy to clipboard (bmp)</translation>
    </message>
    <message>
        <source>Obciążenie zasobów i grup</source>
        <translation>Load of resources and groups</translation>
    </message>
    <message>
        <source>wg Zleceń</source>
        <translation>by orders</translation>
    </message>
    <message>
        <source>tytuł wykresu</source>
        <translation>chart title</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Katalog zapisu wykresów obciążenia</source>
        <translation>Folder for the load charts</translation>
    </message>
    <message>
        <source>pliki zapisano w katalogu: </source>
        <translation>files saved in the folder: </translation>
    </message>
    <message>
        <source>Problemy harmonogramu</source>
        <translation>Schedule problems</translation>
    </message>
    <message>
        <source>Błędy</source>
        <translation>Errors</translation>
    </message>
    <message>
        <source>Ostrzeżenia</source>
        <translation>Warnings</translation>
    </message>
    <message>
        <source>Informacje</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Kopiuj widoczne wpisy do schowka</source>
        <translation>Copy the visible entries to the clipboard</translation>
    </message>
    <message>
        <source>Zapisz...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>Zapisz widoczne wpisy do pliku tekstowego</source>
        <translation>Save the visible entries to a text file</translation>
    </message>
    <message>
        <source>Otwieraj po generowaniu</source>
        <translation>Open after generating</translation>
    </message>
    <message>
        <source>Otwórz to okno samo po generowaniu, gdy wyświetlany harmonogram ma błędy</source>
        <translation>Open this window by itself after generating when the shown schedule has errors</translation>
    </message>
    <message>
        <source>Operacja</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Stanowisko</source>
        <translation>Workstation</translation>
    </message>
    <message>
        <source>Kiedy</source>
        <translation>When</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Ostrzeżenie</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Informacja</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Błędy: %1, ostrzeżenia: %2, informacje: %3</source>
        <translation>Errors: %1, warnings: %2, information: %3</translation>
    </message>
    <message>
        <source>Wyświetlany harmonogram nie ma problemów.</source>
        <translation>The shown schedule has no problems.</translation>
    </message>
    <message>
        <source>Brak wpisów przy wybranych filtrach.</source>
        <translation>No entries with the chosen filters.</translation>
    </message>
    <message>
        <source>Przyczyna: </source>
        <translation>Cause: </translation>
    </message>
    <message>
        <source>Co zrobić: </source>
        <translation>What to do: </translation>
    </message>
    <message>
        <source>(dwuklik - zaznaczenie operacji na wykresie Gantta)</source>
        <translation>(double-click - marks the operation on the Gantt chart)</translation>
    </message>
    <message>
        <source>Problemy: %1 (błędy: %2)</source>
        <translation>Problems: %1 (errors: %2)</translation>
    </message>
    <message>
        <source>Problemy: %1</source>
        <translation>Problems: %1</translation>
    </message>
    <message>
        <source>Problemy: brak</source>
        <translation>Problems: none</translation>
    </message>
    <message>
        <source>Plik tekstowy (*.txt)|*.txt|Wszystkie pliki (*.*)|*.*</source>
        <translation>Text file (*.txt)|*.txt|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>test - Zrzuty do dokumentacji...</source>
        <translation>test - Documentation screenshots...</translation>
    </message>
    <message>
        <source>Brak otwartego modelu (albo model bez zlecen).
Zrzuty robione sa na modelu otwartym w programie (dokumentacja: dane_testowe\demo\demo_B.zorv) - otworzyc model z pliku?</source>
        <translation>No model is open (or the model has no orders).
Screenshots are taken of the model open in the program (documentation: dane_testowe\demo\demo_B.zorv) - open a model from a file?</translation>
    </message>
    <message>
        <source>Lista zrzutow (zorv-docs\narzedzia\zrzuty.txt)</source>
        <translation>Screenshot list (zorv-docs\narzedzia\zrzuty.txt)</translation>
    </message>
    <message>
        <source>Lista zrzutow (zrzuty*.txt)|zrzuty*.txt|Wszystkie pliki (*.*)|*.*</source>
        <translation>Screenshot list (zrzuty*.txt)|zrzuty*.txt|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Zrzuty do dokumentacji</source>
        <translation>Documentation screenshots</translation>
    </message>
    <message>
        <source>Tylko wybrane pozycje - fragmenty nazw plikow po przecinku (puste = wszystkie etapu 1 i 2):</source>
        <translation>Only chosen items - parts of file names separated by commas (empty = all of stages 1 and 2):</translation>
    </message>
    <message>
        <source>Zrzuty: </source>
        <translation>Screenshots: </translation>
    </message>
    <message>
        <source>nie mozna utworzyc katalogu </source>
        <translation>cannot create the folder </translation>
    </message>
    <message>
        <source> - ZRZUTY DO DOKUMENTACJI: nie klikaj (Esc przerywa)</source>
        <translation> - DOCUMENTATION SCREENSHOTS: do not click (Esc stops)</translation>
    </message>
    <message>
        <source> - ZRZUTY %1/%2: %3 (Esc przerywa)</source>
        <translation> - SCREENSHOTS %1/%2: %3 (Esc stops)</translation>
    </message>
    <message>
        <source>Zrzuty do dokumentacji zakonczone.

zrzuty: %1, braki: %2, pominiete: %3, bledy: %4

</source>
        <translation>Documentation screenshots finished.

screenshots: %1, missing: %2, skipped: %3, errors: %4

</translation>
    </message>
    <message>
        <source>test - TESTY (wszystkie / wybrane)...</source>
        <translation>test - TESTS (all / chosen)...</translation>
    </message>
    <message>
        <source>Testy ZoRV</source>
        <translation>ZoRV tests</translation>
    </message>
    <message>
        <source>Brak otwartego modelu (albo model bez zlecen).
Testy dzialaja na modelu otwartym w programie - otworzyc model z pliku (.zorv / .mro)?</source>
        <translation>No model is open (or the model has no orders).
The tests work on the model open in the program - open a model from a file (.zorv / .mro)?</translation>
    </message>
    <message>
        <source>Model nie ma zlecen - testy generowania (9-11) zostana pominiete.</source>
        <translation>The model has no orders - the generation tests (9-11) will be skipped.</translation>
    </message>
    <message>
        <source>Testy juz trwaja - poczekaj na ich koniec.</source>
        <translation>The tests are running - wait until they end.</translation>
    </message>
    <message>
        <source>Numery testow (np. 1-10 albo 1-4,7); lista w wyniki.txt:</source>
        <translation>Test numbers (e.g. 1-10 or 1-4,7); list in wyniki.txt:</translation>
    </message>
    <message>
        <source>Testy zakonczone.

</source>
        <translation>Tests finished.

</translation>
    </message>
    <message>
        <source>Sprawdź parametry eksperta</source>
        <translation>Check the expert's parameters</translation>
    </message>
    <message>
        <source>Grupa kryteriów </source>
        <translation>Criteria group </translation>
    </message>
    <message>
        <source>Harmonogram nie został jeszcze wygenerowany.</source>
        <translation>The schedule has not been generated yet.</translation>
    </message>
    <message>
        <source>wszystkie grupy</source>
        <translation>all groups</translation>
    </message>
    <message>
        <source>Copy P (nowa struktura)</source>
        <translation>Copy P (new structure)</translation>
    </message>
    <message>
        <source>Zestawienie zawiera listę zleceń. </source>
        <translation>The table lists the orders. </translation>
    </message>
    <message>
        <source>Proces Gł. - proces technologiczny wykonywany w ramach zlecenia, razem ze strukturą, którą posiada. </source>
        <translation>Main proc. - the technological process made by the order, together with its structure. </translation>
    </message>
    <message>
        <source>Status zlecenia: "p" - do planowania, "n" - nierozpatrywane, "b" - blokowane</source>
        <translation>Order status: "p" - to plan, "n" - not considered, "b" - blocked</translation>
    </message>
    <message>
        <source>Zestawienie zawiera wszystkie procesy w strukturze zlecenia.</source>
        <translation>The table holds all processes of the order's structure.</translation>
    </message>
    <message>
        <source>Daty procesów są ograniczane przy planowaniu do przedziału dat zlecenia.</source>
        <translation>Planning keeps the processes' dates within the order's dates.</translation>
    </message>
    <message>
        <source>Data zakończenia = 0 oznacza brak dodatkowych wymagań co do daty zakończenia procesu</source>
        <translation>End date = 0 means no further demand on the process's end date</translation>
    </message>
    <message>
        <source>Nie wszystkie dane zostały zapisane!</source>
        <translation>Not all data have been saved!</translation>
    </message>
    <message>
        <source>Ekspert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Znaczenie opinii</source>
        <translation>Weight of opinion</translation>
    </message>
    <message>
        <source>harmonogram</source>
        <translation>schedule</translation>
    </message>
    <message>
        <source>Całkowita</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Eksperta</source>
        <translation>Expert's</translation>
    </message>
    <message>
        <source>nie mozna odczytac listy: </source>
        <translation>cannot read the list: </translation>
    </message>
    <message>
        <source>lista bez pozycji</source>
        <translation>the list has no items</translation>
    </message>
    <message>
        <source>Historia harm.</source>
        <translation>Schedule history</translation>
    </message>
    <message>
        <source>Opcje wykresu</source>
        <translation>Chart options</translation>
    </message>
    <message>
        <source>zasoby dodatkowe</source>
        <translation>additional resources</translation>
    </message>
    <message>
        <source>obc. zasobów dodatkowych</source>
        <translation>load of additional resources</translation>
    </message>
    <message>
        <source>Miejsc po przec.</source>
        <translation>Decimal places</translation>
    </message>
    <message>
        <source>Zapis/kopiowanie</source>
        <translation>Save/copy</translation>
    </message>
    <message>
        <source>Zapisz wykres jako obraz...</source>
        <translation>Save chart as picture...</translation>
    </message>
    <message>
        <source>Zapisz w formacie Wirtalon XML</source>
        <translation>Save as Wirtalon XML</translation>
    </message>
    <message>
        <source>Zapisz do Zuqa</source>
        <translation>Save to Zuqa</translation>
    </message>
    <message>
        <source>Zapisz kolejność jako *.seq</source>
        <translation>Save sequence as *.seq</translation>
    </message>
    <message>
        <source>Zapisz wszystkie bieżące wykresy</source>
        <translation>Save all current charts</translation>
    </message>
    <message>
        <source>Zapisz historię wykresów</source>
        <translation>Save chart history</translation>
    </message>
    <message>
        <source>Zapisz wykres jako *.txt</source>
        <translation>Save chart as *.txt</translation>
    </message>
    <message>
        <source>Wybierz ten harmonogram</source>
        <translation>Choose this schedule</translation>
    </message>
    <message>
        <source>nowe Zdarzenie</source>
        <translation>new Event</translation>
    </message>
    <message>
        <source>Szczegóły harmonogramu</source>
        <translation>Schedule details</translation>
    </message>
    <message>
        <source>Krotność:</source>
        <translation>Multiple:</translation>
    </message>
    <message>
        <source>Rozmiar listy najlepszych harmonogramów </source>
        <translation>Size of the list of best schedules </translation>
    </message>
    <message>
        <source>Poziom niezgodności terminów w grupach zasobów*</source>
        <translation>Level of date mismatch in resource groups*</translation>
    </message>
    <message>
        <source>0 - wszystkie terminy zgodne</source>
        <translation>0 - all dates consistent</translation>
    </message>
    <message>
        <source>Wskaźniki oceny</source>
        <translation>Evaluation measures</translation>
    </message>
    <message>
        <source> Harmonogramowanie </source>
        <translation> Scheduling </translation>
    </message>
    <message>
        <source>Reharmonogramowanie</source>
        <translation>Rescheduling</translation>
    </message>
    <message>
        <source>Wyświetlane nazwy</source>
        <translation>Displayed names</translation>
    </message>
    <message>
        <source>Widok zleceń</source>
        <translation>Order view</translation>
    </message>
    <message>
        <source>Pokaż/ukryj wszystkie zlecenia</source>
        <translation>Show/hide all orders</translation>
    </message>
    <message>
        <source>Zestawienie operacji w harmonogramie</source>
        <translation>Operations of the schedule</translation>
    </message>
    <message>
        <source>Zestawienie operacji w harmonogramie (</source>
        <translation>Operations of the schedule (</translation>
    </message>
    <message>
        <source>Opcje wykresu I</source>
        <translation>Chart options I</translation>
    </message>
    <message>
        <source>  Przesunięcie w %  </source>
        <translation>  Shift in %  </translation>
    </message>
    <message>
        <source>ScrollBar wykresu</source>
        <translation>Chart scroll bar</translation>
    </message>
    <message>
        <source>Opcje wykresu II</source>
        <translation>Chart options II</translation>
    </message>
    <message>
        <source>Potwierdzenie</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>&amp;Wszystkie</source>
        <translation>&amp;All</translation>
    </message>
    <message>
        <source>Wykres Gantta 1</source>
        <translation>Gantt chart 1</translation>
    </message>
    <message>
        <source>Zapis zakończony!</source>
        <translation>Saving finished!</translation>
    </message>
    <message>
        <source> Czas początkowy ("0") </source>
        <translation> Start time ("0") </translation>
    </message>
    <message>
        <source> Czas początkowy ("0") = </source>
        <translation> Start time ("0") = </translation>
    </message>
    <message>
        <source>brak listy harmonogramów do oceny</source>
        <translation>no list of schedules to evaluate</translation>
    </message>
    <message>
        <source>Podaj długość:</source>
        <translation>Enter the width:</translation>
    </message>
    <message>
        <source>Podaj wysokość:</source>
        <translation>Enter the height:</translation>
    </message>
    <message>
        <source>Rozmiar wykresu</source>
        <translation>Chart size</translation>
    </message>
    <message>
        <source>zmień</source>
        <translation>change</translation>
    </message>
    <message>
        <source>Nie utworzono harmonogramów</source>
        <translation>No schedules were created</translation>
    </message>
    <message>
        <source>wybierz harmonogram!</source>
        <translation>choose a schedule!</translation>
    </message>
    <message>
        <source>wybierz harmonogram</source>
        <translation>choose a schedule</translation>
    </message>
    <message>
        <source>Podziel operację</source>
        <translation>Split operation</translation>
    </message>
    <message>
        <source>Podaj czas podziału </source>
        <translation>Enter the split time </translation>
    </message>
    <message>
        <source>paski narzędzi</source>
        <translation>tool bars</translation>
    </message>
    <message>
        <source>panel nawigacji</source>
        <translation>navigation panel</translation>
    </message>
    <message>
        <source>Nawigator</source>
        <translation>Navigator</translation>
    </message>
    <message>
        <source>Harmonogramy</source>
        <translation>Schedules</translation>
    </message>
    <message>
        <source>Szczegóły</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Zakłócenia</source>
        <translation>Disturbances</translation>
    </message>
    <message>
        <source>realizowane</source>
        <translation>in progress</translation>
    </message>
    <message>
        <source>zakonczone</source>
        <translation>finished</translation>
    </message>
    <message>
        <source>realizowana</source>
        <translation>in progress</translation>
    </message>
    <message>
        <source>zakonczona</source>
        <translation>finished</translation>
    </message>
    <message>
        <source>realizowany</source>
        <translation>in progress</translation>
    </message>
    <message>
        <source>zakonczony</source>
        <translation>finished</translation>
    </message>
    <message>
        <source>CŚr</source>
        <translation>Cavg</translation>
    </message>
    <message>
        <source>FŚr</source>
        <translation>Favg</translation>
    </message>
    <message>
        <source>LŚr</source>
        <translation>Lavg</translation>
    </message>
    <message>
        <source>TŚr</source>
        <translation>Tavg</translation>
    </message>
    <message>
        <source>EŚr</source>
        <translation>Eavg</translation>
    </message>
    <message>
        <source>&amp;Plik</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Nowy...</source>
        <translation>&amp;New...</translation>
    </message>
    <message>
        <source>Harmonogramowanie produkcji</source>
        <translation>Production scheduling</translation>
    </message>
    <message>
        <source>&amp;Otwórz...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>format ZoRV (*.mro, + *.mro!)</source>
        <translation>ZoRV format (*.mro, + *.mro!)</translation>
    </message>
    <message>
        <source>Interfejs wymiany danych</source>
        <translation>Data exchange interface</translation>
    </message>
    <message>
        <source>Zapi&amp;sz</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Zapisz jako</source>
        <translation>Save &amp;as</translation>
    </message>
    <message>
        <source>Dane: pliki Zorv (*.mro; *.mro!)</source>
        <translation>Data: ZoRV files (*.mro; *.mro!)</translation>
    </message>
    <message>
        <source>Dane: ADO (*.mdf)</source>
        <translation>Data: ADO (*.mdf)</translation>
    </message>
    <message>
        <source>Ustawienia: plik INI (*.ini)</source>
        <translation>Settings: INI file (*.ini)</translation>
    </message>
    <message>
        <source>Dane: ZoRV XML (*.xml)</source>
        <translation>Data: ZoRV XML (*.xml)</translation>
    </message>
    <message>
        <source>Eksportuj</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Wzorzec xls</source>
        <translation>xls template</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>&amp;Widok</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Wygląd klasyczny</source>
        <translation>Classic look</translation>
    </message>
    <message>
        <source>Paski narzędzi</source>
        <translation>Tool bars</translation>
    </message>
    <message>
        <source>Nowy/Otwórz/Zapisz</source>
        <translation>New/Open/Save</translation>
    </message>
    <message>
        <source>Polecenia</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Pomocniczy</source>
        <translation>Auxiliary</translation>
    </message>
    <message>
        <source>Panel nawigacji</source>
        <translation>Navigation panel</translation>
    </message>
    <message>
        <source>Panel parametrów</source>
        <translation>Parameters panel</translation>
    </message>
    <message>
        <source>Paski stanu</source>
        <translation>Status bars</translation>
    </message>
    <message>
        <source>Dane wejściowe</source>
        <translation>Input data</translation>
    </message>
    <message>
        <source>test - Procesy Z</source>
        <translation>test - Order processes</translation>
    </message>
    <message>
        <source>test - Zlecenia do harm</source>
        <translation>test - Orders for scheduling</translation>
    </message>
    <message>
        <source>test - Rysunek</source>
        <translation>test - Drawing</translation>
    </message>
    <message>
        <source>test - Alg. Mrówkowy</source>
        <translation>test - Ant algorithm</translation>
    </message>
    <message>
        <source>test - Pokrycie modelu (.zorv)</source>
        <translation>test - Model coverage (.zorv)</translation>
    </message>
    <message>
        <source>&amp;Harmonogramowanie</source>
        <translation>&amp;Scheduling</translation>
    </message>
    <message>
        <source>Tworzenie harmonogramów</source>
        <translation>Generate schedules</translation>
    </message>
    <message>
        <source>&amp;Narzędzia</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>Opcje wykresów</source>
        <translation>Chart options</translation>
    </message>
    <message>
        <source>Rysowanie Gantta z pliku</source>
        <translation>Gantt chart from a file</translation>
    </message>
    <message>
        <source>&amp;Raporty</source>
        <translation>&amp;Reports</translation>
    </message>
    <message>
        <source>Okno raportu</source>
        <translation>Report window</translation>
    </message>
    <message>
        <source>Zasoby</source>
        <translation>Resources</translation>
    </message>
    <message>
        <source>Grupy kompetencji</source>
        <translation>Competence groups</translation>
    </message>
    <message>
        <source>kalendarzez zasobów</source>
        <translation>calendars of resources</translation>
    </message>
    <message>
        <source>Technologia</source>
        <translation>Technology</translation>
    </message>
    <message>
        <source>Zlecenia i procesy</source>
        <translation>Orders and processes</translation>
    </message>
    <message>
        <source>Tylko zlecenia</source>
        <translation>Orders only</translation>
    </message>
    <message>
        <source>Kryteria oceny</source>
        <translation>Evaluation criteria</translation>
    </message>
    <message>
        <source>wg kryteriów</source>
        <translation>by criteria</translation>
    </message>
    <message>
        <source>wg ekspertów</source>
        <translation>by experts</translation>
    </message>
    <message>
        <source>wg Stanowisk - z przerwami</source>
        <translation>by Workstations - with breaks</translation>
    </message>
    <message>
        <source>wg Stanowisk - same operacje</source>
        <translation>by Workstations - operations only</translation>
    </message>
    <message>
        <source>wg Pracowników - z przerwami</source>
        <translation>by Workers - with breaks</translation>
    </message>
    <message>
        <source>wg Pracowników - same operacje</source>
        <translation>by Workers - operations only</translation>
    </message>
    <message>
        <source>Kolejność operacji</source>
        <translation>Order of operations</translation>
    </message>
    <message>
        <source>Kolejność procesów</source>
        <translation>Order of processes</translation>
    </message>
    <message>
        <source>Zlecenia - zgodność dat</source>
        <translation>Orders - dates kept</translation>
    </message>
    <message>
        <source>Stanowiska - zgodność dat</source>
        <translation>Workstations - dates kept</translation>
    </message>
    <message>
        <source>Parametry harmonogramu</source>
        <translation>Schedule parameters</translation>
    </message>
    <message>
        <source>Parametry listy harmonogramów</source>
        <translation>Schedule list parameters</translation>
    </message>
    <message>
        <source>Lista harmonogramów</source>
        <translation>Schedule list</translation>
    </message>
    <message>
        <source>Obciążenie grup kompetencji</source>
        <translation>Load of competence groups</translation>
    </message>
    <message>
        <source>Obciążenie stanowisk</source>
        <translation>Load of workstations</translation>
    </message>
    <message>
        <source>Lista ocen harmonogramów</source>
        <translation>Schedule ratings list</translation>
    </message>
    <message>
        <source>Zdarzenia</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>Inne</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Inf. systemowe</source>
        <translation>System information</translation>
    </message>
    <message>
        <source>&amp;Okna</source>
        <translation>&amp;Windows</translation>
    </message>
    <message>
        <source>Stanowiska, kalendarze</source>
        <translation>Workstations, calendars</translation>
    </message>
    <message>
        <source>Procesy, zlecenia</source>
        <translation>Processes, orders</translation>
    </message>
    <message>
        <source>Kaskadowo</source>
        <translation>Cascade</translation>
    </message>
    <message>
        <source>Sąsiadująco</source>
        <translation>Tile</translation>
    </message>
    <message>
        <source>2W - Procesy/Zlecenia i Harmonogramy</source>
        <translation>2W - Processes/Orders and Schedules</translation>
    </message>
    <message>
        <source>3W - System produkcyjny, Procesy/Zlecenia i Kryteria oceny</source>
        <translation>3W - Production system, Processes/Orders and Evaluation criteria</translation>
    </message>
    <message>
        <source>4W - System produkcyjny, Procesy/Zlecenia, Kryteria oceny, Harmonogramy</source>
        <translation>4W - Production system, Processes/Orders, Evaluation criteria, Schedules</translation>
    </message>
    <message>
        <source>&amp;Pomoc</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>O programie</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Panel podpowiedzi</source>
        <translation>Hints panel</translation>
    </message>
    <message>
        <source>Nowy</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Otwórz</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Naw.</source>
        <translation>Nav.</translation>
    </message>
    <message>
        <source>Okno nawigatora</source>
        <translation>Navigator window</translation>
    </message>
    <message>
        <source>Interfejs danych zewnętrznych</source>
        <translation>External data interface</translation>
    </message>
    <message>
        <source>3 Okna (S,P,K) sąsiadująco</source>
        <translation>3 Windows (S,P,K) tiled</translation>
    </message>
    <message>
        <source>4 Okna (S,P,K,H) sąsiadująco</source>
        <translation>4 Windows (S,P,K,H) tiled</translation>
    </message>
    <message>
        <source>Okna kaskadowo</source>
        <translation>Windows in cascade</translation>
    </message>
    <message>
        <source>Okna sąsiadująco</source>
        <translation>Windows tiled</translation>
    </message>
    <message>
        <source>Aktualizacja wprowadzonych danych</source>
        <translation>Apply entered data</translation>
    </message>
    <message>
        <source>Generator danych losowych</source>
        <translation>Random data generator</translation>
    </message>
    <message>
        <source>Start harmonogramowania</source>
        <translation>Start scheduling</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Wyswietlanie okna nawigacji</source>
        <translation>Show navigation window</translation>
    </message>
    <message>
        <source>Procesy technologiczne</source>
        <translation>Technological processes</translation>
    </message>
    <message>
        <source>Lista procesów</source>
        <translation>Process list</translation>
    </message>
    <message>
        <source>Czasy operacji</source>
        <translation>Operation times</translation>
    </message>
    <message>
        <source>Tpz-ty</source>
        <translation>Set-up times</translation>
    </message>
    <message>
        <source>Zrównoleglenie</source>
        <translation>Overlapping</translation>
    </message>
    <message>
        <source>Opóźnienia</source>
        <translation>Delays</translation>
    </message>
    <message>
        <source>Graf zlecenia</source>
        <translation>Order graph</translation>
    </message>
    <message>
        <source>Grupy kryteriów</source>
        <translation>Criteria groups</translation>
    </message>
    <message>
        <source>Raport</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Tworzenie nowego modelu środowiska produkcyjnego </source>
        <translation>Creating a new model of the production environment </translation>
    </message>
    <message>
        <source>min-max (losowo)</source>
        <translation>min-max (random)</translation>
    </message>
    <message>
        <source> Konfiguracja </source>
        <translation> Configuration </translation>
    </message>
    <message>
        <source> Strategie planowania  </source>
        <translation> Planning strategies  </translation>
    </message>
    <message>
        <source>w przód</source>
        <translation>forward</translation>
    </message>
    <message>
        <source>wstecz</source>
        <translation>backward</translation>
    </message>
    <message>
        <source>Suma czasów +</source>
        <translation>Sum of times +</translation>
    </message>
    <message>
        <source>Koszty odwrotnie proporcjonalne do czasów operacji</source>
        <translation>Costs inversely proportional to operation times</translation>
    </message>
    <message>
        <source>Dopuszczalne zrównoleglenie operacji</source>
        <translation>Operation overlapping allowed</translation>
    </message>
    <message>
        <source>Stanowiska równoległe</source>
        <translation>Parallel workstations</translation>
    </message>
    <message>
        <source>Jednakowe czasy na stanowiskach równoległych</source>
        <translation>Equal times on parallel workstations</translation>
    </message>
    <message>
        <source>Brak nawrotów</source>
        <translation>No re-entry</translation>
    </message>
    <message>
        <source>Operacje przerywalne</source>
        <translation>Interruptible operations</translation>
    </message>
    <message>
        <source>Kalendarz szczegółowy</source>
        <translation>Detailed calendar</translation>
    </message>
    <message>
        <source> Liczba zmian (8h) </source>
        <translation> Number of shifts (8h) </translation>
    </message>
    <message>
        <source>Okna programu - kaskadowo</source>
        <translation>Program windows - in cascade</translation>
    </message>
    <message>
        <source>Liczba stanowisk</source>
        <translation>Number of workstations</translation>
    </message>
    <message>
        <source>Liczba grup / kompetencji</source>
        <translation>Number of groups / competences</translation>
    </message>
    <message>
        <source>Liczba pracowników</source>
        <translation>Number of workers</translation>
    </message>
    <message>
        <source>Liczba procesów technologicznych</source>
        <translation>Number of technological processes</translation>
    </message>
    <message>
        <source>Liczba operacji w procesie</source>
        <translation>Number of operations in a process</translation>
    </message>
    <message>
        <source>Liczba zleceń</source>
        <translation>Number of orders</translation>
    </message>
    <message>
        <source>Zakres czasów jednostkowych od</source>
        <translation>Unit times from</translation>
    </message>
    <message>
        <source>do</source>
        <translation>to</translation>
    </message>
    <message>
        <source>mnożnik</source>
        <translation>multiplier</translation>
    </message>
    <message>
        <source>Zakres tpz od</source>
        <translation>Set-up times from</translation>
    </message>
    <message>
        <source>Zakres kosztów od</source>
        <translation>Costs from</translation>
    </message>
    <message>
        <source>Zakres zrównoleglenia operacji od</source>
        <translation>Operation overlap from</translation>
    </message>
    <message>
        <source>% stanowisk</source>
        <translation>% of workstations</translation>
    </message>
    <message>
        <source>Jednostka czasu: </source>
        <translation>Time unit: </translation>
    </message>
    <message>
        <source>Wybr.: %1, i: %2</source>
        <translation>Sel.: %1, i: %2</translation>
    </message>
    <message>
        <source>Czas obliczeń: %.3f s</source>
        <translation>Computation time: %.3f s</translation>
    </message>
    <message>
        <source>ms (milisekunda)</source>
        <translation>ms (millisecond)</translation>
    </message>
    <message>
        <source>s (sekunda)</source>
        <translation>s (second)</translation>
    </message>
    <message>
        <source>min (minuta)</source>
        <translation>min (minute)</translation>
    </message>
    <message>
        <source>h (godzina)</source>
        <translation>h (hour)</translation>
    </message>
    <message>
        <source>d (dzień)</source>
        <translation>d (day)</translation>
    </message>
    <message>
        <source>tydzień</source>
        <translation>week</translation>
    </message>
    <message>
        <source>mc (miesiąc)</source>
        <translation>mo (month)</translation>
    </message>
    <message>
        <source>y (rok)</source>
        <translation>y (year)</translation>
    </message>
    <message>
        <source>Do góry</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Do dołu</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>wyniki bieżące</source>
        <translation>current results</translation>
    </message>
    <message>
        <source>Algorytm mrówkowy - ustawienia</source>
        <translation>Ant algorithm - settings</translation>
    </message>
    <message>
        <source>wg procesów</source>
        <translation>by processes</translation>
    </message>
    <message>
        <source>wg zleceń</source>
        <translation>by orders</translation>
    </message>
    <message>
        <source> Pozycja: 1...n (integer) jeśli opcja ma wystąpić w opisie</source>
        <translation> Position: 1...n (integer) when the option is to appear in the description</translation>
    </message>
    <message>
        <source>Czy utworzyć nowy system?</source>
        <translation>Create a new system?</translation>
    </message>
    <message>
        <source>Ustawienia zostały zapisane w pliku 'ZoRV.ini'.</source>
        <translation>The settings were saved in the file 'ZoRV.ini'.</translation>
    </message>
    <message>
        <source>Ustawienia nie zostały zapisane - w tej sesji obowiązują ustawienia z wczytanych danych wejściowych.</source>
        <translation>The settings were not saved - in this session the settings of the loaded input data apply.</translation>
    </message>
    <message>
        <source>Wygenerować dane losowe? &#xd; Wprowadzone dane zostaną nadpisane</source>
        <translation>Generate random data? &#xd; The entered data will be overwritten</translation>
    </message>
    <message>
        <source>Nieznany wyjątek</source>
        <translation>Unknown exception</translation>
    </message>
    <message>
        <source>Priorytet użytego zasobu powiązanego (0 - brak, 1 - dowolna operacja, 2 - sąsiednia)</source>
        <translation>Priority of a linked resource already used (0 - none, 1 - any operation, 2 - adjacent)</translation>
    </message>
    <message>
        <source>Losowe procesy podrzędne</source>
        <translation>Random subprocesses</translation>
    </message>
    <message>
        <source>niebieski - algorytmy A1-A10</source>
        <translation>blue - algorithms A1-A10</translation>
    </message>
    <message>
        <source>czerwony - algorytm losowy (A12)</source>
        <translation>red - random algorithm (A12)</translation>
    </message>
    <message>
        <source>zielony - najlepsze rozwiązanie wg algorytmu losowego A12</source>
        <translation>green - best solution of the random algorithm A12</translation>
    </message>
    <message>
        <source>żółty - to samo rozwiązanie (suma kontrolna MD5)</source>
        <translation>yellow - the same solution (MD5 checksum)</translation>
    </message>
    <message>
        <source>bordowy - inne rozwiązanie z taką samą oceną</source>
        <translation>maroon - another solution with the same rating</translation>
    </message>
    <message>
        <source>wyniki bieżące:</source>
        <translation>current results:</translation>
    </message>
    <message>
        <source>Opis wybranej operacji (wykres)</source>
        <translation>Description of the chosen operation (chart)</translation>
    </message>
    <message>
        <source>rozmiar wykresu:</source>
        <translation>chart size:</translation>
    </message>
    <message>
        <source>Obliczenia</source>
        <translation>Computation</translation>
    </message>
    <message>
        <source>wyniki maksymalne</source>
        <translation>maximum results</translation>
    </message>
    <message>
        <source>wyniki minimalne</source>
        <translation>minimum results</translation>
    </message>
    <message>
        <source>Pobierz dane z lekina</source>
        <translation>Read data from Lekin</translation>
    </message>
    <message>
        <source>Ocena Selektywna FWD_BWD_FULL</source>
        <translation>Selective evaluation FWD_BWD_FULL</translation>
    </message>
    <message>
        <source>Przerwa</source>
        <translation>Break</translation>
    </message>
    <message>
        <source>Tylko poziomy (Horiz.)</source>
        <translation>Horizontal only (Horiz.)</translation>
    </message>
    <message>
        <source>Tylko pionowy (Vert.)</source>
        <translation>Vertical only (Vert.)</translation>
    </message>
    <message>
        <source>Poziomy i pionowy (Both)</source>
        <translation>Horizontal and vertical (Both)</translation>
    </message>
    <message>
        <source>Kopiuj wykres do schowka jako *.bmp</source>
        <translation>Copy chart to clipboard as *.bmp</translation>
    </message>
    <message>
        <source>Kopiuj wykres do schowka jako *.wmf</source>
        <translation>Copy chart to clipboard as *.wmf</translation>
    </message>
    <message>
        <source>Kopiuj wykres do schowka jako *.emf</source>
        <translation>Copy chart to clipboard as *.emf</translation>
    </message>
    <message>
        <source>Zlecenia na wykresie Gantta</source>
        <translation>Orders on the Gantt chart</translation>
    </message>
    <message>
        <source>Operacje na wykresie Gantta</source>
        <translation>Operations on the Gantt chart</translation>
    </message>
    <message>
        <source>Zasoby_podstawowe</source>
        <translation>Basic_resources</translation>
    </message>
    <message>
        <source>Ramki operacji w procesie</source>
        <translation>Frames of the operations in a process</translation>
    </message>
    <message>
        <source>Połączenia operacji w procesie</source>
        <translation>Links of the operations in a process</translation>
    </message>
    <message>
        <source>Elipsa zaznaczonej operacji</source>
        <translation>Ellipse of the selected operation</translation>
    </message>
    <message>
        <source>kolory tpz</source>
        <translation>setup colours</translation>
    </message>
    <message>
        <source>Przerwy (kalendarze)</source>
        <translation>Breaks (calendars)</translation>
    </message>
    <message>
        <source>Kolory wg Grup kompetencji</source>
        <translation>Colours by competence groups</translation>
    </message>
    <message>
        <source>Tytuł wykresu</source>
        <translation>Chart title</translation>
    </message>
    <message>
        <source>Oś czasu w formie daty</source>
        <translation>Time axis as dates</translation>
    </message>
    <message>
        <source>Tylko obciążone zasoby</source>
        <translation>Only loaded resources</translation>
    </message>
    <message>
        <source>Tylko zlecenia ze stat. &quot;p&quot;</source>
        <translation>Only orders with status &quot;p&quot;</translation>
    </message>
    <message>
        <source>Zlecenia &apos;b&apos; jak przerwy</source>
        <translation>Orders &apos;b&apos; like breaks</translation>
    </message>
    <message>
        <source>Wszystkie zasoby razem</source>
        <translation>All resources together</translation>
    </message>
    <message>
        <source>wykres od &quot;0&quot;</source>
        <translation>chart from &quot;0&quot;</translation>
    </message>
    <message>
        <source>Etykiety operacji</source>
        <translation>Operation labels</translation>
    </message>
    <message>
        <source>Etykiety przerw</source>
        <translation>Break labels</translation>
    </message>
    <message>
        <source>Etykiety tpz</source>
        <translation>Setup labels</translation>
    </message>
    <message>
        <source>Ramki tekstu</source>
        <translation>Text frames</translation>
    </message>
    <message>
        <source>Tekst bez tła</source>
        <translation>Text without background</translation>
    </message>
    <message>
        <source>Ramki operacji</source>
        <translation>Operation frames</translation>
    </message>
    <message>
        <source>Lewy</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Prawy</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Dolny</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Wysokość pola operacji</source>
        <translation>Height of an operation bar</translation>
    </message>
    <message>
        <source>Wysokość pola przerwy</source>
        <translation>Height of a break bar</translation>
    </message>
    <message>
        <source>font - osie</source>
        <translation>font - axes</translation>
    </message>
    <message>
        <source>Okno czasowe</source>
        <translation>Time window</translation>
    </message>
    <message>
        <source> Kolory pól operacji </source>
        <translation> Operation bar colours </translation>
    </message>
    <message>
        <source>Poprz.</source>
        <translation>Prev.</translation>
    </message>
    <message>
        <source>Nast.</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Zoom wykresu</source>
        <translation>Chart zoom</translation>
    </message>
    <message>
        <source> Numer opcji</source>
        <translation> Option number</translation>
    </message>
    <message>
        <source> Nazwa opcji</source>
        <translation> Option name</translation>
    </message>
    <message>
        <source> Symbol opcji</source>
        <translation> Option symbol</translation>
    </message>
    <message>
        <source> Separator (dowolne znaki)</source>
        <translation> Separator (any characters)</translation>
    </message>
    <message>
        <source> Nowa linia: t/n (y/n). </source>
        <translation> New line: y/n. </translation>
    </message>
    <message>
        <source>Domyślne, 2 linie</source>
        <translation>Default, 2 lines</translation>
    </message>
    <message>
        <source>Domyślne, 1 linia</source>
        <translation>Default, 1 line</translation>
    </message>
    <message>
        <source>Treść oznaczenia:</source>
        <translation>Label text:</translation>
    </message>
    <message>
        <source>Stanowiska w Operacje: tj/tpz/koszt </source>
        <translation>Workstations in Operations: tj/tpz/cost </translation>
    </message>
    <message>
        <source> Procesy w Strukturach procesów</source>
        <translation> Processes in Process structures</translation>
    </message>
    <message>
        <source> Stanowiska na wykresie Gantta</source>
        <translation> Workstations on the Gantt chart</translation>
    </message>
    <message>
        <source>Z początkiem tygodnia</source>
        <translation>From the start of the week</translation>
    </message>
    <message>
        <source>Action_Zapis</source>
        <translation>Save</translation>
    </message>
    <message>
        <source> Odczyt bezpośredni </source>
        <translation> Direct read </translation>
    </message>
    <message>
        <source>*Stały cykl rozpoczęcia operacji</source>
        <translation>*Fixed operation start cycle</translation>
    </message>
    <message>
        <source>-&gt; Operacje</source>
        <translation>-&gt; Operations</translation>
    </message>
    <message>
        <source>-&gt; Procesy + t1op</source>
        <translation>-&gt; Processes + t1op</translation>
    </message>
    <message>
        <source>-&gt; Stanowiska</source>
        <translation>-&gt; Workstations</translation>
    </message>
    <message>
        <source>0. Utw. Zasoby</source>
        <translation>0. Create resources</translation>
    </message>
    <message>
        <source>0c. Utw. system MM</source>
        <translation>0c. Create MM system</translation>
    </message>
    <message>
        <source>0z. Utw. system MM</source>
        <translation>0z. Create MM system</translation>
    </message>
    <message>
        <source>1. Czasy montażu</source>
        <translation>1. Assembly times</translation>
    </message>
    <message>
        <source>1. Czasy: pętla z łukami</source>
        <translation>1. Times: loop with curves</translation>
    </message>
    <message>
        <source>1. Otwórz plik bazy</source>
        <translation>1. Open database file</translation>
    </message>
    <message>
        <source>1. Otwórz plik xls</source>
        <translation>1. Open xls file</translation>
    </message>
    <message>
        <source>1. Otwórz plik xls _ M + Kal</source>
        <translation>1. Open xls file _ M + Cal</translation>
    </message>
    <message>
        <source>1. Otwórz plik xls _ Proc Zlec</source>
        <translation>1. Open xls file _ Proc Ord</translation>
    </message>
    <message>
        <source>1. Wczytaj XLS</source>
        <translation>1. Read XLS</translation>
    </message>
    <message>
        <source>1. Wczytaj procesy z pliku</source>
        <translation>1. Read processes from file</translation>
    </message>
    <message>
        <source>1. Wczytaj zlecenia z pliku (xls)</source>
        <translation>1. Read orders from file (xls)</translation>
    </message>
    <message>
        <source>1. Wczytaj zlecenia z pliku BOM (xls)</source>
        <translation>1. Read orders from BOM file (xls)</translation>
    </message>
    <message>
        <source>1a. Czasy: pętla ze zwrotnicami</source>
        <translation>1a. Times: loop with switches</translation>
    </message>
    <message>
        <source>1b. Czasy: pętla z łukami</source>
        <translation>1b. Times: loop with curves</translation>
    </message>
    <message>
        <source>1c. Czasy: pętla z suwnicami</source>
        <translation>1c. Times: loop with cranes</translation>
    </message>
    <message>
        <source>1z. Czasy: pętla z łukami</source>
        <translation>1z. Times: loop with curves</translation>
    </message>
    <message>
        <source>2. Import danych TPX - zlec.</source>
        <translation>2. TPX data import - ord.</translation>
    </message>
    <message>
        <source>2. Plik .conf</source>
        <translation>2. .conf file</translation>
    </message>
    <message>
        <source>2. Pobierz dane</source>
        <translation>2. Get data</translation>
    </message>
    <message>
        <source>2. Pobierz zlecenia</source>
        <translation>2. Get orders</translation>
    </message>
    <message>
        <source>2. Sekwencja (perła)</source>
        <translation>2. Sequence (pearl)</translation>
    </message>
    <message>
        <source>2. Utworz model</source>
        <translation>2. Create model</translation>
    </message>
    <message>
        <source>2. Utwórz wzorce procesów</source>
        <translation>2. Create process templates</translation>
    </message>
    <message>
        <source>2. pobierz dane</source>
        <translation>2. get data</translation>
    </message>
    <message>
        <source>2a. Czasy montażu</source>
        <translation>2a. Assembly times</translation>
    </message>
    <message>
        <source>2bc. Czasy montażu - Suwnice</source>
        <translation>2bc. Assembly times - Cranes</translation>
    </message>
    <message>
        <source>3. Pobierz dane</source>
        <translation>3. Get data</translation>
    </message>
    <message>
        <source>3. Utwórz raport</source>
        <translation>3. Create report</translation>
    </message>
    <message>
        <source>3a. Sekwencja Zwrot.</source>
        <translation>3a. Switch sequence</translation>
    </message>
    <message>
        <source>3b. Sekwencja Łuki</source>
        <translation>3b. Curves sequence</translation>
    </message>
    <message>
        <source>3c. Sekwencja (perła)</source>
        <translation>3c. Sequence (pearl)</translation>
    </message>
    <message>
        <source>4. Utwórz raport</source>
        <translation>4. Create report</translation>
    </message>
    <message>
        <source>Dalej</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Dane do Tabeli</source>
        <translation>Data to table</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Harmonogramowanie YV</source>
        <translation>YV scheduling</translation>
    </message>
    <message>
        <source>JSON Odczyt DaneWe</source>
        <translation>JSON read input data</translation>
    </message>
    <message>
        <source>JSON Odczyt Kryteriów</source>
        <translation>JSON read criteria</translation>
    </message>
    <message>
        <source>JSON Odczyt Parametrów</source>
        <translation>JSON read parameters</translation>
    </message>
    <message>
        <source>Karty pracy -&gt; xlsx</source>
        <translation>Job cards -&gt; xlsx</translation>
    </message>
    <message>
        <source>Liczba minut na zmianę</source>
        <translation>Minutes per shift</translation>
    </message>
    <message>
        <source>Nadpisz</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>Odczyt danych z plików </source>
        <translation>Reading data from files </translation>
    </message>
    <message>
        <source>Operacje podzielne</source>
        <translation>Divisible operations</translation>
    </message>
    <message>
        <source>Opis cyklu</source>
        <translation>Cycle description</translation>
    </message>
    <message>
        <source>Perła na stanowiskach</source>
        <translation>Pearl on workstations</translation>
    </message>
    <message>
        <source>Pobierz sekwencję zleceń</source>
        <translation>Get order sequence</translation>
    </message>
    <message>
        <source>Pokaż dane</source>
        <translation>Show data</translation>
    </message>
    <message>
        <source>Sekwencja</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>Struktura wczytanych danych</source>
        <translation>Structure of the data read</translation>
    </message>
    <message>
        <source>Tabele DB</source>
        <translation>DB tables</translation>
    </message>
    <message>
        <source>Takt</source>
        <translation>Takt time</translation>
    </message>
    <message>
        <source>Tylko algorytm A_YV</source>
        <translation>Algorithm A_YV only</translation>
    </message>
    <message>
        <source>Wczytaj *.job</source>
        <translation>Read *.job</translation>
    </message>
    <message>
        <source>Wczytaj *.mch</source>
        <translation>Read *.mch</translation>
    </message>
    <message>
        <source>Wczytaj bieżący harmonogram</source>
        <translation>Read the current schedule</translation>
    </message>
    <message>
        <source>Wczytaj daty rozpoczęcia</source>
        <translation>Read start dates</translation>
    </message>
    <message>
        <source>Wendax harmonogram</source>
        <translation>Wendax schedule</translation>
    </message>
    <message>
        <source>Wendax projekt 1 - analiza obciążenia baza 2012</source>
        <translation>Wendax project 1 - load analysis base 2012</translation>
    </message>
    <message>
        <source>Wendax projekt 2</source>
        <translation>Wendax project 2</translation>
    </message>
    <message>
        <source>Zapis  DaneWE JSON</source>
        <translation>Write  input data JSON</translation>
    </message>
    <message>
        <source>Zapis  DaneWY JSON</source>
        <translation>Write  output data JSON</translation>
    </message>
    <message>
        <source>Zapisz do CSV  ' ;'</source>
        <translation>Save to CSV  ' ;'</translation>
    </message>
    <message>
        <source>Zapisz do xls</source>
        <translation>Save to xls</translation>
    </message>
    <message>
        <source>Zapsiz do pliku</source>
        <translation>Save to file</translation>
    </message>
    <message>
        <source>ZoRV interfejs danych zewnętrznych</source>
        <translation>ZoRV external data interface</translation>
    </message>
    <message>
        <source>dowolne</source>
        <translation>any</translation>
    </message>
    <message>
        <source>liczba M</source>
        <translation>number of M</translation>
    </message>
    <message>
        <source>odczyt</source>
        <translation>read</translation>
    </message>
    <message>
        <source>operacje podzielne</source>
        <translation>divisible operations</translation>
    </message>
    <message>
        <source>podgląd wypełniania</source>
        <translation>filling preview</translation>
    </message>
    <message>
        <source>ustalone</source>
        <translation>fixed</translation>
    </message>
    <message>
        <source>usuń wcześniejsze zlecenia</source>
        <translation>delete earlier orders</translation>
    </message>
    <message>
        <source>wybierz plik</source>
        <translation>choose file</translation>
    </message>
    <message>
        <source>Import xls</source>
        <translation>Import xls</translation>
    </message>
    <message>
        <source>Grupy stanowisk</source>
        <translation>Workstation groups</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Grupy wyrobów</source>
        <translation>Product groups</translation>
    </message>
    <message>
        <source>Beczki</source>
        <translation>Barrels</translation>
    </message>
    <message>
        <source>Cysterny</source>
        <translation>Tanks</translation>
    </message>
    <message>
        <source>bez tpz</source>
        <translation>no set-up</translation>
    </message>
    <message>
        <source>tpz proporcjonalnie</source>
        <translation>proportional set-up</translation>
    </message>
    <message>
        <source>pełny tpz na raport</source>
        <translation>full set-up per report</translation>
    </message>
    <message>
        <source>Odwz. zasobów wielokr.</source>
        <translation>Multi-unit resources</translation>
    </message>
    <message>
        <source>Liczba</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Zlecenie klienta</source>
        <translation>Customer order</translation>
    </message>
    <message>
        <source>Zlecenie prod</source>
        <translation>Production order</translation>
    </message>
    <message>
        <source>raportuj o błędach</source>
        <translation>report errors</translation>
    </message>
    <message>
        <source>110 przyg.</source>
        <translation>110 prep.</translation>
    </message>
    <message>
        <source>121 przyg.</source>
        <translation>121 prep.</translation>
    </message>
    <message>
        <source>Łączenie operacji</source>
        <translation>Merge operations</translation>
    </message>
    <message>
        <source>planowanie wstecz</source>
        <translation>backward planning</translation>
    </message>
    <message>
        <source>liczba zleceń</source>
        <translation>number of orders</translation>
    </message>
    <message>
        <source>110: uruchamianie co</source>
        <translation>110: release every</translation>
    </message>
    <message>
        <source>110: terminy co</source>
        <translation>110: due every</translation>
    </message>
    <message>
        <source>121: uruchamianie co</source>
        <translation>121: release every</translation>
    </message>
    <message>
        <source>121: terminy co</source>
        <translation>121: due every</translation>
    </message>
    <message>
        <source>termin</source>
        <translation>due date</translation>
    </message>
    <message>
        <source>Uwaga! Tylko przy forward F*</source>
        <translation>Note! Forward F* only</translation>
    </message>
    <message>
        <source>Bufory ustalone </source>
        <translation>Fixed buffers </translation>
    </message>
    <message>
        <source>Bufory dowolne </source>
        <translation>Any buffers </translation>
    </message>
</context>
</TS>
