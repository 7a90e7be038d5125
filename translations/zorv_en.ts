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
</context>
</TS>
