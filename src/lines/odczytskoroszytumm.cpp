/*
 * Opens a workbook sheet for the line's readers and gives their readings a common end.
 * CzytajSkoroszytMM builds a TOdczytSkoroszytuMM, passes it to the caller's function and turns an
 * EOdczytMM thrown by either into the closing message; other exceptions pass through. The
 * progress, grid and index helpers serve the code inside that function. The index is a snapshot,
 * so it has to be made after the processes it should find.
 */
#include "lines/odczytskoroszytumm.h"

#include <cmath>
#include <limits>

#include "app/obslugaT.h"
#include "lines/stantovmm.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "platform/arkuszpamieci.h"
#include "platform/czytnikxlsx.h"
#include "platform/dialogservice.h"
#include "platform/pump.h"
#include "platform/skoroszyt.h"
#include "platform/textparsing.h"
#include "platform/tstringgrid.h"

EOdczytMM::EOdczytMM(int32_t wiersz, const QString& powod)
    : std::runtime_error(powod.toStdString()), wiersz_(wiersz)
{
}

QString EOdczytMM::Powod() const
{
    // The constructor stored the text as UTF-8, and fromStdString decodes UTF-8, so Polish letters
    // come back intact.
    return QString::fromStdString(what());
}

TOdczytSkoroszytuMM::TOdczytSkoroszytuMM(const QString& plik, int32_t numerArkusza)
{
    QString blad;
    skoroszyt_ = CzytajXlsx(plik, blad);
    if (!skoroszyt_)
        throw EOdczytMM(0, blad);
    // The sheet is kept as a plain pointer that owns nothing; skoroszyt_ stays a member beside it
    // to keep the workbook alive.
    arkusz_ = skoroszyt_->Arkusz(numerArkusza);
    if (!arkusz_)
        throw EOdczytMM(0, QString::fromUtf8("skoroszyt nie ma arkusza %1").arg(numerArkusza));
}

// Defined here because the header only declares TSkoroszyt, and unique_ptr needs the complete type
// to delete it.
TOdczytSkoroszytuMM::~TOdczytSkoroszytuMM() = default;

QString TOdczytSkoroszytuMM::Tekst(int32_t wiersz, int32_t kolumna) const
{
    return arkusz_->Komorka(wiersz, kolumna);
}

std::optional<int32_t> TOdczytSkoroszytuMM::CzasWGoreLubNic(int32_t wiersz, int32_t kolumna, double mnoznik) const
{
    const QString tekst = Tekst(wiersz, kolumna).trimmed();
    if (tekst.isEmpty())
        return 0;
    double v = 0;
    // NaN has to be refused here: it would slip through the range test below, since comparisons
    // with NaN are false.
    if (!TryStrToFloat(tekst, v) || !std::isfinite(v))
        return std::nullopt;
    // The multiplier is applied before rounding: 2.51 with 1.0 gives 3, and 2.5 with 60 gives 150.
    const double czas = std::ceil(v * mnoznik);
    // Checked while still a double, because converting an out-of-range value to int32_t is
    // undefined.
    if (std::fabs(czas) > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(czas);
}

int32_t TOdczytSkoroszytuMM::CzasWGore(int32_t wiersz, int32_t kolumna, double mnoznik) const
{
    // The condition tests whether a value is present, not whether it is non-zero, so an empty
    // cell's 0 is returned normally.
    if (const std::optional<int32_t> czas = CzasWGoreLubNic(wiersz, kolumna, mnoznik))
        return *czas;
    throw EOdczytMM(wiersz, QString::fromUtf8("w kolumnie %1 nie ma czasu, tylko \"%2\"")
                                .arg(kolumna)
                                .arg(Tekst(wiersz, kolumna).trimmed()));
}

void TOdczytSkoroszytuMM::WymagajWiersza(int32_t wiersz) const
{
    if (arkusz_->OstatniWiersz() < wiersz)
        throw EOdczytMM(wiersz, QString::fromUtf8("arkusz kończy się w wierszu %1").arg(arkusz_->OstatniWiersz()));
}

void CzytajSkoroszytMM(const TStanTovMM& okno, TStringGrid& SG, const QString& plik, int32_t numerArkusza,
                       const std::function<void(const TOdczytSkoroszytuMM&)>& czytanie)
{
    QString blad;
    try {
        // The reading object lives only inside the try block, so the workbook is released before
        // the closing message appears.
        const TOdczytSkoroszytuMM odczyt(plik, numerArkusza);
        czytanie(odczyt);
    } catch (const EOdczytMM& e) {
        const QString miejsce = e.Wiersz() > 0 ? QString::fromUtf8(", arkusz %1, wiersz %2").arg(numerArkusza).arg(e.Wiersz())
                                               : QString();
        blad = QString::fromUtf8("Nie wczytano pliku ") + plik + miejsce + QStringLiteral(": ") + e.Powod()
               + QString::fromUtf8("\nModel zawiera to, co zbudowano przed błędem.");
    }
    // Placed after the catch, so the range is also put right when a reading stopped halfway.
    if (O_S->BC_RangeT1 >= O_S->BC_RangeT2)
        O_S->BC_RangeT1 = O_S->BC_RangeT2;
    if (okno.DopasujKolumny)
        okno.DopasujKolumny(SG);
    ShowMessage(blad.isEmpty() ? QStringLiteral("koniec wczytywania ") + plik : blad);
}

void PostepMM(const TStanTovMM& okno, int32_t zrobione, int32_t wszystkie)
{
    // Multiplying by 100.0 makes the division a floating-point one: 67 of 134 rows gives 50.
    if (okno.Gauge1 && wszystkie > 0)
        okno.Gauge1(static_cast<int32_t>(std::lround(zrobione * 100.0 / wszystkie)));
    ProcessMessages();
}

void WyczyscSiatkeMM(TStringGrid& SG)
{
    for (int32_t r = 0; r < SG.RowCount(); ++r)
        for (int32_t c = 0; c < SG.ColCount(); ++c)
            SG.SetCells(c, r, QString());
}

TIndeksProcesowMM::TIndeksProcesowMM()
{
    // QHash::insert replaces an existing value, so the contains test is what keeps the first
    // process of a repeated symbol.
    for (const auto& p : ProgramProdukcji()->ListaProcesowT)
        if (!procesy_.contains(p->Symbol))
            procesy_.insert(p->Symbol, p.get());
}

TProcesTech* TIndeksProcesowMM::ProcesBySymbol(const QString& Symbol) const
{
    if (TProcesTech* p = procesy_.value(Symbol))
        return p;
    // With an empty index the message is held back, so a programme without processes does not
    // raise one for each row.
    if (!procesy_.isEmpty())
        ShowMessage(QStringLiteral("ProgramProdukcji.ProcesBySymbol('") + Symbol + QStringLiteral("') = nil"));
    return nullptr;
}
