/*
 * Reads a resource file and its process file, both made of key and value lines, into records and
 * generates a new model from their counts. Of the values read, only the resources' names and codes
 * reach the model; the process records supply just their number and the longest operation list.
 * The model must exist before the names can be copied, as they go to workstations by position. The
 * records stay in the global object after the read.
 */
#include "exchange/dane_jq.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "app/obslugaT.h"
#include "exchange/liniepliku.h"
#include "exchange/splitkeyvalueline.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/dialogservice.h"
#include "platform/textparsing.h"

namespace {

// The generated model has every process of the longest record's length: a
// file of many records and one long one would ask for more operations than
// any problem of this kind has. Such a file is refused.
constexpr int64_t kNajwiecejOperacji = 200000;

// Its text is never shown: PobierzDane_JQ catches it and names only the two files.
class EBladJQ : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The record being filled is the last one added. A "Name" line before the first "Resource" line
// therefore throws, and the whole read is refused.
template <typename T>
T& Biezacy(std::vector<T>& lista)
{
    if (lista.empty())
        throw EBladJQ("a value before its record");
    return lista.back();
}

// Text that is no integer counts as 0 and does not refuse the file.
int32_t Liczba(const QString& wartosc)
{
    return StrToIntDef(wartosc, 0);
}

void CzytajZasoby(TLiniePliku& linie, std::vector<ResourceJQ>& lista)
{
    while (!linie.Koniec()) {
        const DwaStringi l = SplitKeyValueLine(linie.Nastepna());
        // Every "Resource" line opens a new record, so repeated codes are not merged. Lines with
        // other unknown keys are passed over.
        if (l.Parametr == QLatin1String("Resource")) {
            lista.emplace_back();
            lista.back().Code = l.Wartosc;
        } else if (l.Parametr == QLatin1String("Release")) {
            Biezacy(lista).Release = Liczba(l.Wartosc);
        } else if (l.Parametr == QLatin1String("Name")) {
            Biezacy(lista).Name = l.Wartosc;
        }
    }
}

using TUstawienie = void (*)(ZlecenieJQ&, const QString&);

// What a key of a process record sets; null for a key that is skipped.
TUstawienie UstawienieProcesu(const QString& klucz)
{
    static const std::pair<QLatin1String, TUstawienie> ustawienia[] = {
        {QLatin1String("Comment"), [](ZlecenieJQ& z, const QString& w) { z.Nazwa = w; }},
        {QLatin1String("RGB"), [](ZlecenieJQ& z, const QString& w) { z.RGB = w; }},
        {QLatin1String("Release"), [](ZlecenieJQ& z, const QString& w) { z.Release = Liczba(w); }},
        {QLatin1String("Due"), [](ZlecenieJQ& z, const QString& w) { z.Due = Liczba(w); }},
        {QLatin1String("Weight"), [](ZlecenieJQ& z, const QString& w) { z.Weight = Liczba(w); }},
        // The value is not read.
        {QLatin1String("Oper"), [](ZlecenieJQ& z, const QString&) { z.ListaOperacji.emplace_back(); }},
    };
    for (const auto& [k, ustaw] : ustawienia)
        if (klucz == k)
            return ustaw;
    // The caller reaches Biezacy only for a known key, so unknown lines are harmless even before
    // the first "Process".
    return nullptr;
}

// The records of the process file; the most "Oper" lines of one record.
int32_t CzytajProcesy(TLiniePliku& linie, std::vector<ZlecenieJQ>& lista)
{
    while (!linie.Koniec()) {
        const DwaStringi l = SplitKeyValueLine(linie.Nastepna());
        if (l.Parametr == QLatin1String("Process")) {
            lista.emplace_back();
            lista.back().Code = l.Wartosc;
        } else if (const TUstawienie ustaw = UstawienieProcesu(l.Parametr)) {
            ustaw(Biezacy(lista), l.Wartosc);
        }
    }
    // Records with 3, 5 and 2 "Oper" lines give 5; no records give 0.
    std::size_t najwiecej = 0;
    for (const ZlecenieJQ& z : lista)
        najwiecej = std::max(najwiecej, z.ListaOperacji.size());
    return static_cast<int32_t>(najwiecej);
}

} // namespace

bool DANE_JQ::PobierzDane_JQ(const QString& plik)
{
    const QFileInfo rjq(plik);
    const QString nazwaRjq = rjq.fileName();
    // The last four characters are cut off whatever they are: "abc.rjq" becomes "abc.pjq".
    const QString nazwaPjq = nazwaRjq.left(nazwaRjq.size() - 4) + QStringLiteral(".pjq");
    // Beside the resource file, wherever the program's own folder is.
    const QString pjq = rjq.dir().filePath(nazwaPjq);
    try {
        if (!rjq.isFile() || !QFileInfo(pjq).isFile())
            throw EBladJQ("a file is missing");
        TLiniePliku zasoby(plik);
        TLiniePliku procesy(pjq);
        // Records are appended to the lists, so a second read into the same object would add to
        // the first; CzytajDane_JQ makes a new object each time.
        CzytajZasoby(zasoby, ListaRes);
        const int32_t operacji = CzytajProcesy(procesy, ListaProc);
        const auto procesow = static_cast<int32_t>(ListaProc.size());
        // The product is taken in 64 bits, as two 32-bit counts could overflow. The longest record
        // counts for all: 1000 records with one of 201 operations make 201000 and are refused,
        // however short the others are.
        if (int64_t{procesow} * operacji > kNajwiecejOperacji)
            throw EBladJQ("too many operations");
        if (!O_S->RPX_TworzenieNowejStrukturyObiektowej(1, static_cast<int32_t>(ListaRes.size()), procesow, procesow,
                                                        operacji, operacji, 0, 0))
            throw EBladJQ("the model was not built");
    } catch (const std::exception&) {
        MessageDlg(QStringLiteral("jq files: ") + nazwaRjq + QStringLiteral(" and ") + nazwaPjq +
                       QStringLiteral(" are not loaded"),
                   TMsgDlgType::mtError, mbOK);
        return false;
    }
    // Reached only once the model stands, because this walks the workstations just generated.
    DaneZ_JQ(*SystemProdukcyjny(), *this);
    ZleceniaZ_JQ(*ProgramProdukcji());
    SystemProdukcyjny()->DaneZ = QStringLiteral("JQ");
    return true;
}

// The pointer is null until the first read, so callers that may come earlier must test it.
std::unique_ptr<DANE_JQ>& GlobalnyDANE_JQ()
{
    static std::unique_ptr<DANE_JQ> dane;
    return dane;
}

bool CzytajDane_JQ(const QString& plik)
{
    // The old object is replaced before reading starts, so after a failed read the global one
    // holds whatever was read up to the failure.
    GlobalnyDANE_JQ() = std::make_unique<DANE_JQ>();
    return GlobalnyDANE_JQ()->PobierzDane_JQ(plik);
}

void DaneZ_JQ(TSystemProdukcyjny& sp, const DANE_JQ& jq)
{
    int32_t n = 0;
    for (const auto& ws : sp.ListaStanowisk)
        DaneZ_JQ(*ws, jq, ++n);
}

void DaneZ_JQ(TStanowisko& ws, const DANE_JQ& jq, int32_t n)
{
    // n counts from 1, so 1 takes element 0. Workstations beyond the resource list keep the name
    // and code they were generated with. Testing n < 1 first keeps a negative number from turning
    // into a huge size.
    if (n < 1 || static_cast<std::size_t>(n) > jq.ListaRes.size())
        return;
    const ResourceJQ& r = jq.ListaRes[static_cast<std::size_t>(n) - 1];
    ws.Nazwa = r.Name;
    ws.Kod = r.Code;
}

// Release, Due and Weight of the process records stay in ListaProc and are not passed to the
// orders here.
void ZleceniaZ_JQ(TProgramProdukcji& /*pp*/) {}
