/*
 * Reads LEKIN machine and job files into the one shared holder and manages that holder's life.
 * Both readers take the same path: check that the file exists, parse it into a local structure,
 * append that to the shared data, mark the model and write a label. Parsing is partly by position:
 * the lines after a Workcenter, Machine or Job line are taken in a fixed order without a look at
 * their keys. A parse that throws therefore leaves the shared data as they were.
 */
#include "exchange/tdane_wejsciowe.h"

#include <QFileInfo>
#include <iterator>

#include "app/obslugaT.h"
#include "exchange/liniepliku.h"
#include "exchange/splitkeyvalueline.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/dialogservice.h"

namespace {

const QString kLekina = QStringLiteral("Lekina");

DwaStringi NastepnaLinia(TLiniePliku& linie)
{
    return SplitKeyValueLine(linie.Nastepna());
}

QString NastepnaWartosc(TLiniePliku& linie)
{
    return NastepnaLinia(linie).Wartosc;
}

template <typename T>
void Dopisz(std::vector<T>& do_, std::vector<T>&& co)
{
    do_.insert(do_.end(), std::make_move_iterator(co.begin()), std::make_move_iterator(co.end()));
}

// What one machine file holds.
struct TMaszynyPliku {
    bool Flexible = false;
    std::vector<TLekin_Workcenter> ListaWcr;
};

// The work centre of the line l and its three value lines; l becomes the
// last of them.
TLekin_Workcenter CzytajWorkcenter(TLiniePliku& linie, DwaStringi& l)
{
    TLekin_Workcenter wc;
    wc.Id = l.Wartosc;
    wc.RGB = NastepnaWartosc(linie);
    wc.Release = NastepnaWartosc(linie);
    // Handed back so that the caller's next test looks at this line's key and no longer at the
    // Workcenter line.
    l = NastepnaLinia(linie);
    wc.Status = l.Wartosc;
    return wc;
}

TLekin_Machine CzytajMachine(TLiniePliku& linie, const QString& nazwa, const QString& workcenter)
{
    TLekin_Machine m;
    m.Nazwa = nazwa;
    m.Workcenter = workcenter;
    m.Release = NastepnaWartosc(linie);
    m.Status = NastepnaWartosc(linie);
    return m;
}

// A work centre with no machines of its own is one machine.
void MaszynaWlasna(TLekin_Workcenter& wc)
{
    // A work centre W1 without machines gets one machine W1 with the same release and status, so
    // code that walks machines finds at least one per centre.
    if (!wc.ListaMaszyn.empty())
        return;
    TLekin_Machine m;
    m.Nazwa = wc.Id;
    m.Workcenter = wc.Id;
    m.Release = wc.Release;
    m.Status = wc.Status;
    wc.ListaMaszyn.push_back(std::move(m));
}

TMaszynyPliku CzytajMaszyny(TLiniePliku& linie)
{
    TMaszynyPliku wynik;
    // The first line is used up here whatever it holds; a key other than "Flexible" leaves the
    // flag false.
    wynik.Flexible = NastepnaLinia(linie).Parametr == QLatin1String("Flexible");
    while (!linie.Koniec()) {
        DwaStringi l = NastepnaLinia(linie);
        if (l.Parametr == QLatin1String("Workcenter"))
            wynik.ListaWcr.push_back(CzytajWorkcenter(linie, l));
        if (l.Parametr == QLatin1String("Machine")) {
            // Without a work centre there is no list to put the machine in; the exception rejects
            // the whole file.
            if (wynik.ListaWcr.empty())
                throw EBladLinii("a machine before any work centre");
            TLekin_Workcenter& wc = wynik.ListaWcr.back();
            wc.ListaMaszyn.push_back(CzytajMachine(linie, l.Wartosc, wc.Id));
        }
    }
    // Waits for the end of the file, as a centre's machines can follow up to its last line.
    for (TLekin_Workcenter& wc : wynik.ListaWcr)
        MaszynaWlasna(wc);
    return wynik;
}

// What one job file holds.
struct TZadaniaPliku {
    QString Shop;
    std::vector<TLekin_Job> ListaJ;
};

// The line after the job's values is an operation line whatever it is;
// so is every further one up to a line with an empty key.
void CzytajOperacje(TLiniePliku& linie, TLekin_Job& job)
{
    // A job may end the file right after its weight, with no operation line to read.
    if (linie.Koniec())
        return;
    DwaStringi l = NastepnaLinia(linie);
    for (;;) {
        // A value too short to be an operation is passed over but does not end the list.
        if (auto o = OperacjaLekina(l.Wartosc))
            job.ListaOperacji.push_back(std::move(*o));
        if (linie.Koniec())
            return;
        l = NastepnaLinia(linie);
        // This is the one way out before the end of the file, so a blank line must separate a job
        // from the next. A following "Job:" line without it has a key and would be taken as an
        // operation. The ending line is used up.
        if (l.Parametr.isEmpty())
            return;
    }
}

TLekin_Job CzytajJob(TLiniePliku& linie, const QString& id)
{
    TLekin_Job job;
    job.Id = id;
    job.RGB = NastepnaWartosc(linie);
    job.Release = NastepnaWartosc(linie);
    job.Due = NastepnaWartosc(linie);
    job.Weight = NastepnaWartosc(linie);
    CzytajOperacje(linie, job);
    return job;
}

TZadaniaPliku CzytajZadania(TLiniePliku& linie)
{
    TZadaniaPliku wynik;
    wynik.Shop = NastepnaWartosc(linie);
    while (!linie.Koniec()) {
        const DwaStringi l = NastepnaLinia(linie);
        if (l.Parametr == QLatin1String("Job"))
            wynik.ListaJ.push_back(CzytajJob(linie, l.Wartosc));
    }
    return wynik;
}

void OznaczModel()
{
    // The files can be read while there is no production system; then there is nothing to mark.
    if (TSystemProdukcyjny* sp = SystemProdukcyjny())
        sp->DaneZ = kLekina;
}

// Returns a reference to the static pointer itself, so that creating and freeing can replace it.
std::unique_ptr<TDane_Wejsciowe>& Jedyne()
{
    static std::unique_ptr<TDane_Wejsciowe> dane;
    return dane;
}

} // namespace

TDane_Wejsciowe* Dane_Wejsciowe()
{
    return Jedyne().get();
}

// An earlier holder is freed by the assignment, and pointers got from Dane_Wejsciowe() before it
// are then dangling.
void UtworzDane_Wejsciowe()
{
    Jedyne() = std::make_unique<TDane_Wejsciowe>();
}

// Moving the pointer out sets the static one to null, so Dane_Wejsciowe() already gives null while
// the destructor runs.
void UsunDane_Wejsciowe()
{
    // The reference goes before the holder.
    std::unique_ptr<TDane_Wejsciowe> dane = std::move(Jedyne());
}

TDane_Wejsciowe::TDane_Wejsciowe() = default;
TDane_Wejsciowe::~TDane_Wejsciowe() = default;

TDane_z_Lekina& TDane_Wejsciowe::Lekina()
{
    if (!DaneLekina)
        DaneLekina = std::make_unique<TDane_z_Lekina>();
    return *DaneLekina;
}

bool TDane_Wejsciowe::PobierzDaneM_FormatLekina(const QString& plik)
{
    if (!QFileInfo(plik).isFile())
        return false;
    const QString nazwa = QFileInfo(plik).fileName();
    try {
        TLiniePliku linie(plik);
        TMaszynyPliku wynik = CzytajMaszyny(linie);
        // Called after the parse, so a bad first file does not even create the data. Flexible
        // takes the value of the latest file, while the work centres of all files add up.
        TDane_z_Lekina& d = Lekina();
        d.Flexible = wynik.Flexible;
        Dopisz(d.ListaWcr, std::move(wynik.ListaWcr));
    } catch (const std::exception&) {
        MessageDlg(QStringLiteral("błąd odczytu pliku: ") + nazwa, TMsgDlgType::mtError, mbOK);
        return false;
    }
    OznaczModel();
    Kontrolki.Label9 = nazwa + QStringLiteral("=OK");
    return true;
}

bool TDane_Wejsciowe::PobierzDaneJ_FormatLekina(const QString& plik)
{
    if (!QFileInfo(plik).isFile())
        return false;
    const QString nazwa = QFileInfo(plik).fileName();
    try {
        TLiniePliku linie(plik);
        TZadaniaPliku wynik = CzytajZadania(linie);
        TDane_z_Lekina& d = Lekina();
        // Replaced by each file read, whereas the jobs accumulate.
        d.Shop = wynik.Shop;
        Dopisz(d.ListaJ, std::move(wynik.ListaJ));
    } catch (const std::exception& e) {
        MessageDlg(QStringLiteral("Lekin files: ") + nazwa + QStringLiteral(" - ") + QString::fromUtf8(e.what()),
                   TMsgDlgType::mtError, mbOK);
        return false;
    }
    OznaczModel();
    Kontrolki.Label8 = nazwa + QStringLiteral("=OK");
    return true;
}
