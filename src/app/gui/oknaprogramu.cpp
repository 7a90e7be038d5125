// The windows the program has, each registered with the window registry
// in one line. Windows that are still to come register here as they join.
#include "app/gui/oknaprogramu.h"

#include <utility>

#include "app/gui/oknonaekranie.h"
#include "app/gui/rejestrokien.h"
#include "app/obslugaT.h"
#include "app/stanoknaglownego.h"
#include "app/stanyokien.h"
#include "app/stronyharmonogramu.h"
#include "app/tabeledb.h"
#include "exchange/dane_jq.h"
#include "exchange/dane_xml.h"
#include "exchange/sekwencjalekina.h"
#include "exchange/tdane_wejsciowe.h"
#include "files/otwieraniedanych.h"
#include "spreadsheet/gui/postepwzorca.h"
#include "spreadsheet/eksportskoroszytu.h"
#include "spreadsheet/zapisdobazy.h"
#include "spreadsheet/gui/tform_db.h"
#include "ui/tform4.h"
#include "ui/tform9.h"
#include "ui/tform_generator.h"
#include "ui/tform_k1.h"
#include "ui/tform_k3.h"
#include "ui/tform_k6.h"
#include "ui/tform_opcje.h"
#include "ui/tform_rysunek.h"
#include "ui/tform_testowy.h"
#include "ui/tform_ustawieniaharm.h"
#include "ui/tformreport.h"
#include "ui/tformganttprac.h"
#include "ui/tformmrowki.h"
#include "ui/tformscheduledetails.h"
#include "ui/tformzasoby.h"

namespace {

struct TPokazywanie {
    bool zainstalowane = false;
    std::function<void(TStanOkna&)> poprzednie;
};

TPokazywanie& Pokazywanie()
{
    static TPokazywanie pokazywanie;
    return pokazywanie;
}

constexpr uint16_t kOknoRaportu = 6;

// Lines added to the report window, from whichever window, open it through
// the registry and bring it up in front of the main window, leaving the
// keyboard where it was.
void PokazOknoRaportu(TStanOkna& stan)
{
    if (stan.ClassName() != KlasaOkna(kOknoRaportu) || !JestZarejestrowane(kOknoRaportu)) {
        if (Pokazywanie().poprzednie)
            Pokazywanie().poprzednie(stan);
        return;
    }
    UtworzFormeJesliNieMa(kOknoRaportu, true);
    if (QWidget* okno = FormaNr(kOknoRaportu)) {
        okno->show();
        okno->raise();
    }
}

// The production-system window frees itself on close like its peers.
QWidget* UtworzFormZasoby(QWidget* glowne)
{
    if (!SystemProdukcyjny())
        return nullptr;
    auto* okno = new TFormZasoby(*SystemProdukcyjny(), glowne);
    okno->setAttribute(Qt::WA_DeleteOnClose);
    return okno;
}
} // namespace

void ZarejestrujOknaProgramu()
{
    ZainstalujPilnowanieEkranu();
    if (!Pokazywanie().zainstalowane)
        Pokazywanie() = {true, std::exchange(PokazOknoHook(), PokazOknoRaportu)};
    ZarejestrujOkno(1, UtworzForm_k1);
    ZarejestrujOkno(2, UtworzFormZasoby);
    ZarejestrujOkno(3, UtworzForm_k3);
    ZarejestrujOkno(4, UtworzForm4);
    ZarejestrujOkno(5, UtworzFormGanttPrac);
    ZarejestrujOkno(6, [](QWidget* glowne) -> QWidget* { return UtworzFormReport(glowne); });
    ZarejestrujOkno(7, UtworzFormScheduleDetails);
    ZarejestrujOkno(8, UtworzFormOpcje);
    ZarejestrujOkno(9, UtworzForm_generator);
    ZarejestrujOkno(10, UtworzForm_k6);
    ZarejestrujOkno(11, UtworzForm9);
    ZarejestrujOkno(12, [](QWidget* glowne) -> QWidget* { return UtworzForm_db(glowne); });
    HakOknaDanychZewnetrznych() = [] { UtworzFormeJesliNieMa(12, true); };
    ZarejestrujOkno(13, UtworzForm_UstawieniaHarm);
    ZarejestrujOkno(14, UtworzForm_Rysunek);
    ZarejestrujOkno(15, UtworzFormMrowki);
    ZarejestrujOkno(16, [](QWidget* glowne) -> QWidget* { return UtworzForm_testowy(glowne); });
    // The ERP's XML exchange: its open command, and the save of the
    // displayed schedule from the schedule window.
    CzytnikiDanych().WirtalonXml = CzytajDaneWirtaXML;
    // The own XML of a whole model and the PDM document.
    CzytnikiDanych().ZorvXml = CzytajDaneXmlZorv;
    CzytnikiDanych().KalVetraXml = CzytajDaneKalVeXML;
    EksportyHarmonogramu().ZapiszDane_WirtaXML = [] { ZapiszDaneWirtaXML(StanOknaGlownego().SaveDialog2); };
    // The LEKIN files and the JQ problems: their open commands, and a
    // schedule of the schedule window written as a LEKIN sequence.
    CzytnikiDanych().LekinMch = [](const QString& plik) {
        return Dane_Wejsciowe() && Dane_Wejsciowe()->PobierzDaneM_FormatLekina(plik);
    };
    CzytnikiDanych().LekinJob = [](const QString& plik) {
        return Dane_Wejsciowe() && Dane_Wejsciowe()->PobierzDaneJ_FormatLekina(plik);
    };
    CzytnikiDanych().JQ = CzytajDane_JQ;
    // The generic database import as ".ado", and the database save.
    CzytnikiDanych().KonfADO = CzytajDaneADO;
    ZarejestrujKrokiZapisuDoADO();
    EksportyHarmonogramu().ZapiszDaneSEQ_FormatLekina = [](const THarm_RS& wh) {
        ZapiszDaneSEQ_FormatLekina(wh, StanOknaGlownego().SaveDialog2);
    };
    ShowTemplateProgressHook() = ShowTemplateProgress;
}

void WyrejestrujOknaProgramu()
{
    for (uint16_t nr = 1; nr <= kLiczbaOkien; ++nr)
        ZarejestrujOkno(nr, nullptr);
    UsunPilnowanieEkranu();
    if (Pokazywanie().zainstalowane)
        PokazOknoHook() = std::exchange(Pokazywanie(), {}).poprzednie;
    HakOknaDanychZewnetrznych() = nullptr;
    CzytnikiDanych().WirtalonXml = nullptr;
    CzytnikiDanych().ZorvXml = nullptr;
    CzytnikiDanych().KalVetraXml = nullptr;
    EksportyHarmonogramu().ZapiszDane_WirtaXML = nullptr;
    CzytnikiDanych().LekinMch = nullptr;
    CzytnikiDanych().LekinJob = nullptr;
    CzytnikiDanych().JQ = nullptr;
    CzytnikiDanych().KonfADO = nullptr;
    KrokiZapisuDoADO() = {};
    EksportyHarmonogramu().ZapiszDaneSEQ_FormatLekina = nullptr;
    ShowTemplateProgressHook() = nullptr;
}
