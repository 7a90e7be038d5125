/*
 * Creates the numbered windows on demand and finds them again among Qt's live top-level widgets. A
 * number leads to a class name and a first position in a fixed table, and to a creator in a second
 * table filled at run time. No window pointer is stored here: each look-up walks the widgets, so a
 * deleted window simply stops being found. A creator must be registered before its window can be
 * made, and the new window is stamped with its class name for later look-ups.
 */
#include "app/gui/rejestrokien.h"

#include <QAction>
#include <QApplication>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <array>

#include "app/gui/oknanawigacji.h"
#include "app/gui/tform5.h"
#include "app/obslugaT.h"
#include "generation/tbazaalgorytmow.h"
#include "schedule/thistoriars.h"

namespace {

struct TOpisOkna {
    const char* Klasa;
    std::optional<QPoint> Pozycja;
};

// The row order is the numbering, at index number minus one: window 9 is kOkna[8],
// "TForm_generator", first placed at (30, 10). A moved row renumbers its window for every caller.
const std::array<TOpisOkna, kLiczbaOkien> kOkna = {{
    {"TForm_k1", QPoint(0, 0)},
    {"TFormZasoby", QPoint(30, 30)},
    {"TForm_k3", QPoint(10, 30)},
    {"TForm4", QPoint(20, 60)},
    {"TFormGanttPrac", std::nullopt},
    {"TFormReport", std::nullopt},
    {"TFormScheduleDetails", std::nullopt},
    {"TForm_Opcje", std::nullopt},
    {"TForm_generator", QPoint(30, 10)},
    {"TForm_k6", std::nullopt},
    {"TForm9", std::nullopt},
    {"TForm_db", std::nullopt},
    {"TForm_UstawieniaHarm", std::nullopt},
    {"TForm_Rysunek", std::nullopt},
    {"TFormMrowki", std::nullopt},
    {"TForm_testowy", std::nullopt},
}};

constexpr const char* kWlasciwoscKlasy = "KlasaOkna";

// The static is built on the first call, so registering works whatever the order of static
// initialisation. An empty function means no creator.
std::array<TTworcaOkna, kLiczbaOkien>& Tworcy()
{
    static std::array<TTworcaOkna, kLiczbaOkien> tworcy;
    return tworcy;
}

bool NumerOkna(uint16_t nr)
{
    return nr >= 1 && nr <= kLiczbaOkien;
}

// The navigation tree follows the window's pages; the schedule window lists
// the current schedules; window 4 ticks the main window's item however it
// was opened; the generator window comes to the front.
void PoUtworzeniu(uint16_t nr, QWidget* okno)
{
    SledzStronyOkna(okno);
    if (nr == 4 && Form5) {
        // setChecked does not emit triggered, so ticking the item here does not run its command.
        if (auto* item = Form5->findChild<QAction*>(QStringLiteral("Evaluation1")))
            item->setChecked(true);
    }
    if (nr == 3) {
        THistoriaRS* historia = HistoriaRS();
        if (historia && BazaAlgorytmow() && !historia->BiezacaListaHarmonogramow().empty())
            BazaAlgorytmow()->ListaHarmonogramowDoCombo(historia->BiezacaListaHarmonogramow());
    }
    if (nr == 9)
        okno->raise();
}

} // namespace

QString KlasaOkna(uint16_t nr)
{
    return NumerOkna(nr) ? QString::fromLatin1(kOkna[nr - 1].Klasa) : QString();
}

std::optional<QPoint> PierwszaPozycjaOkna(uint16_t nr)
{
    return NumerOkna(nr) ? kOkna[nr - 1].Pozycja : std::nullopt;
}

void ZarejestrujOkno(uint16_t nr, TTworcaOkna tworca)
{
    if (NumerOkna(nr))
        Tworcy()[nr - 1] = std::move(tworca);
}

bool JestZarejestrowane(uint16_t nr)
{
    return NumerOkna(nr) && static_cast<bool>(Tworcy()[nr - 1]);
}

// A window the registry made answers to its number's class whatever
// its own class; any other window to its own.
QWidget* FormaKlasy(const QString& klasa)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const QVariant zRejestru = w->property(kWlasciwoscKlasy);
        if (zRejestru.isValid() ? zRejestru.toString() == klasa : QLatin1String(w->metaObject()->className()) == klasa)
            return w;
    }
    return nullptr;
}

bool JestFormaNaEkranie(const QString& klasa)
{
    return FormaKlasy(klasa) != nullptr;
}

QWidget* FormaNr(uint16_t nr)
{
    return NumerOkna(nr) ? FormaKlasy(KlasaOkna(nr)) : nullptr;
}

Qt::WindowFlags FlagiOknaPodleglego(Qt::WindowFlags flagi)
{
    // The type is compared under the whole mask, because Qt::Dialog also contains the Qt::Window
    // bit.
    if ((flagi & Qt::WindowType_Mask) != Qt::Window)
        return flagi;
    Qt::WindowFlags podlegle = (flagi & ~Qt::WindowType_Mask) | Qt::Dialog;
    if (!(flagi & Qt::CustomizeWindowHint))
        podlegle |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    return podlegle;
}

bool JestOknem(const QWidget* w)
{
    return w->isWindow() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog);
}

bool UtworzFormeJesliNieMa(uint16_t nr, bool /*DaneDoSG*/)
{
    // Hidden windows are top-level widgets too, so a window that is only hidden also stops a
    // second one being made.
    if (!JestZarejestrowane(nr) || FormaNr(nr))
        return false;
    QWidget* okno = Tworcy()[nr - 1](Form5);
    if (!okno)
        return false;
    okno->setProperty(kWlasciwoscKlasy, KlasaOkna(nr));
    // Qt hides a widget whose window flags change, so this must come before show.
    okno->setWindowFlags(FlagiOknaPodleglego(okno->windowFlags()));
    if (const auto pozycja = PierwszaPozycjaOkna(nr))
        okno->move(*pozycja);
    okno->show();
    PoUtworzeniu(nr, okno);
    return true;
}

QMargins GetWindowVisibleMargin(const QWidget* /*okno*/)
{
    return {};
}

void ZamknijOknaProgramu(const QWidget* glowne)
{
    // Windows 9 and 11 may not exist; their null entries then match no widget.
    const QWidget* zostaja[] = {glowne, FormaNr(9), FormaNr(11)};
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (JestOknem(w) && std::find(std::begin(zostaja), std::end(zostaja), w) == std::end(zostaja))
            w->close();
    }
}
