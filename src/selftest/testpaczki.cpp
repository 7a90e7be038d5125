// Test 11: the open model saved as a package, reopened from it, and seeded
// generations compared between the original and the copies.
#include <QDir>

#include "app/obslugaT.h"
#include "files/pakietzorv.h"
#include "files/plikzorv.h"
#include "platform/archiwumzip.h"
#include "platform/pump.h"
#include "platform/random.h"
#include "schedule/thistoriars.h"
#include "selftest/listatestow.h"
#include "selftest/listingharmonogramow.h"
#include "selftest/ttesty.h"

namespace {

// Each generation of this test starts from this value, so the original and its copies begin with
// the same random state.
constexpr uint32_t kZiarno = 20261021;

// The rule switches: with none of them on, a deterministic run takes the
// list rule.
bool JakasRegula(const Ustawienia_INI& u)
{
    return u.Algorithm_List || u.Algorithm_List_OP || u.Algorithm_revList || u.Algorithm_minPR || u.Algorithm_maxPR
           || u.Algorithm_EDD || u.Algorithm_LDD || u.Algorithm_ERD || u.Algorithm_LRD || u.Algorithm_LPT
           || u.Algorithm_SPT || u.Algorithm_Gupta || u.Algorithm_Palmer;
}

// The four switches a seeded run may change, put back when it ends.
class TPrzelacznikiAlgorytmow {
public:
    // Reads the settings through O_S, so a model must be open. Algorithm_List is saved too because
    // a deterministic run may turn it on.
    TPrzelacznikiAlgorytmow()
        : u_(O_S->UstawieniaINI)
        , random_(u_.Algorithm_Random)
        , mrowki_(u_.Algorithm_Mrowkowy)
        , yv_(O_S->UstawieniaINI_YV.Algorithm_YV)
        , lista_(u_.Algorithm_List)
    {
    }
    ~TPrzelacznikiAlgorytmow()
    {
        // The model may have been reopened meanwhile: its settings record is
        // the same object.
        u_.Algorithm_Random = random_;
        u_.Algorithm_Mrowkowy = mrowki_;
        O_S->UstawieniaINI_YV.Algorithm_YV = yv_;
        u_.Algorithm_List = lista_;
    }
    TPrzelacznikiAlgorytmow(const TPrzelacznikiAlgorytmow&) = delete;
    TPrzelacznikiAlgorytmow& operator=(const TPrzelacznikiAlgorytmow&) = delete;

private:
    // A reference, not a copy: the destructor writes into the live settings, so the record must
    // outlive this object.
    Ustawienia_INI& u_;
    bool random_;
    bool mrowki_;
    bool yv_;
    bool lista_;
};

QString BrakujaceWpisy(const TZipOdczyt& zip)
{
    // Each missing name gets a leading blank, as in " model.json model.mro", so the text can
    // follow a colon directly. Empty means the package has them all.
    QString brak;
    for (const char* nazwa : {"manifest.json", "model.json", "ustawienia.json", "model.mro", "model.mro!"})
        if (!zip.Jest(QLatin1String(nazwa)))
            brak += QLatin1Char(' ') + QLatin1String(nazwa);
    return brak;
}

} // namespace

bool TTesty::GenerateSeeded(const QString& nazwa, bool deterministyczne, TStanTestu11& stan, QString& listing,
                            uint32_t& seed)
{
    // Must be made before the switches below are changed, since it records their old values. It
    // puts them back on every way out, an exception included.
    const TPrzelacznikiAlgorytmow przelaczniki;
    if (deterministyczne) {
        Ustawienia_INI& u = O_S->UstawieniaINI;
        u.Algorithm_Random = false;
        u.Algorithm_Mrowkowy = false;
        O_S->UstawieniaINI_YV.Algorithm_YV = false;
        if (!JakasRegula(u))
            u.Algorithm_List = true;
    }
    // Set right before the generation so that nothing between the two can use up random numbers.
    RandSeed = kZiarno;
    QString opis;
    const bool ok = GenerateUnderLimit(opis);
    // Taken before the listing is built. Equal end values in two runs hint that both drew the same
    // amount of random numbers.
    seed = RandSeed;
    // Only ever set here, so one stopped generation marks the whole test as stopped, whichever
    // copy it belonged to.
    if (FZatrzymaneLimitem || O_S->StopPrzedCzasem)
        stan.Stop = true;
    // The listing is saved for a failed generation too, so its partial schedule can be looked at.
    listing = ScheduleListing(HistoriaRS());
    ZapiszTekst(QStringLiteral("t11_harm_") + nazwa + QStringLiteral(".txt"), LinieTekstu(listing));
    if (!ok)
        stan.Opis = QStringLiteral("generowanie (") + nazwa + QStringLiteral("): ") + opis;
    return ok;
}

bool TTesty::GenerujPare(const QString& baza, TStanTestu11& stan, TPara& para)
{
    if (!GenerateSeeded(QStringLiteral("det_") + baza, true, stan, para.Det, para.Seed))
        return false;
    // Without random algorithms Pelne stays empty for the original and the copies alike, so
    // comparing it finds no difference. With them, the second run overwrites Seed, which then
    // belongs to the full run.
    if (!stan.Losowe)
        return true;
    return GenerateSeeded(QStringLiteral("pelne_") + baza, false, stan, para.Pelne, para.Seed);
}

bool TTesty::OtworzPonownie(const QString& plik, QString& raport, QByteArray* poOtwarciu)
{
    O_S->RPX_Zamknij();
    ProcessMessages();
    raport.clear();
    const bool ok = OpenModelPackage(plik, wuZPliku, true, raport);
    if (ok) {
        // The bytes are taken before FinishModelOpen, so they show the model as read from the
        // package, without anything that step may change.
        if (poOtwarciu)
            *poOtwarciu = ModelJsonBytes();
        FinishModelOpen(plik);
        ProcessMessages();
    }
    return ok;
}

TWerdykt TTesty::PackageReopenTest()
{
    TWerdykt w{kBLAD, QString()};
    TStanTestu11 stan;
    // Read once from the original's settings and kept in stan, so the copies go through the same
    // kinds of run as the original.
    stan.Losowe = O_S->UstawieniaINI.Algorithm_Random || O_S->UstawieniaINI.Algorithm_Mrowkowy
                  || O_S->UstawieniaINI_YV.Algorithm_YV;
    const QString plik = Plik(QStringLiteral("test11.zorv"));

    QString raport;
    const bool zapisany = SaveModelPackage(plik, raport);
    ZapiszTekst(QStringLiteral("t11_zapis.txt"), LinieTekstu(raport));
    if (!zapisany)
        return {kBLAD, QStringLiteral("zapis .zorv nieudany: ") + raport};
    // Saving can succeed as a whole while the report still marks one part as failed, and such a
    // package is no basis for the comparison.
    if (raport.contains(QLatin1String("; BLAD;")))
        return {kBLAD, QStringLiteral("zapis .zorv - czesc z bledem: ") + raport};

    QByteArray B0;
    {
        // The block ends the reader's life before the package is opened again as a model.
        const TZipOdczyt zip(plik);
        const QString brak = BrakujaceWpisy(zip);
        if (!brak.isEmpty())
            return {kBLAD, QStringLiteral("brak w paczce:") + brak};
        B0 = zip.Czytaj(QStringLiteral("model.json"));
    }

    TPara oryginal;
    if (!GenerujPare(QStringLiteral("oryginal"), stan, oryginal)) {
        // GenerateUnderLimit puts "pominiete" into its text when the model has no orders. That
        // makes the test a warning, while other failures stay errors. The word ties the two
        // methods together and must be changed in both.
        if (stan.Opis.contains(QLatin1String("pominiete")))
            w.Werdykt = kUWAGA;
        w.Opis = stan.Opis;
        return w;
    }
    // Taken after the generations, as J1 is for the copy, so the two compare models that went
    // through the same steps.
    const QByteArray J0 = ModelJsonBytes();

    QByteArray B1;
    const bool otwarty = OtworzPonownie(plik, raport, &B1);
    ZapiszTekst(QStringLiteral("t11_odczyt.txt"), LinieTekstu(raport));
    if (!otwarty)
        return {kBLAD, QStringLiteral("otwarcie test11.zorv nieudane: ") + raport};
    // A difference here doesn't end the test. It is reported in info and, at the end, turns an
    // otherwise good result into a warning.
    const bool takiSamOdczyt = B1 == B0;

    TPara kopia;
    if (!GenerujPare(QStringLiteral("kopia"), stan, kopia))
        return {kBLAD, stan.Opis};
    const QByteArray J1 = ModelJsonBytes();

    QString info = QStringLiteral("RandSeed=%1; det: ").arg(static_cast<int32_t>(kZiarno))
                   + LiniaZPrefiksem(oryginal.Det, QStringLiteral("harmonogramow="))
                   + QStringLiteral("; plik %1 B").arg(B0.size());
    info += takiSamOdczyt ? QStringLiteral("; odczyt w EXE: model.json identyczny z paczka")
                          : QStringLiteral("; odczyt w EXE: model.json ROZNY od paczki (t11_odczyt.txt)");
    info += J0 == J1 ? QStringLiteral("; model po generowaniu identyczny") : QStringLiteral("; model po generowaniu ROZNY");
    if (!stan.Losowe)
        info += QStringLiteral("; algorytmow losowych w ustawieniach brak");

    // Starts equal to kopia, so without a second reopening the later tests of kopia2 against kopia
    // find no difference.
    TPara kopia2 = kopia;
    if ((oryginal.Det != kopia.Det || oryginal.Pelne != kopia.Pelne) && !stan.Stop) {
        // A second copy tells a run that never repeats from one that repeats
        // but differs from the original.
        if (!OtworzPonownie(plik, raport, nullptr))
            return {kBLAD, QStringLiteral("drugie otwarcie test11.zorv nieudane: ") + raport + QStringLiteral("; ") + info};
        if (!GenerujPare(QStringLiteral("kopia2"), stan, kopia2))
            return {kBLAD, stan.Opis};
    }

    QString losowe;
    // With listings A for the original and B for the copy, a second copy giving C means the random
    // run doesn't repeat, which is only reported. A second B means the copies agree against the
    // original, which becomes an error below.
    if (stan.Losowe && oryginal.Pelne != kopia.Pelne) {
        if (kopia2.Pelne != kopia.Pelne)
            losowe = QStringLiteral("; z algorytmami losowymi harmonogramy rozne takze miedzy dwiema kopiami z tego samego pliku ")
                     + QStringLiteral("(RandSeed po generowaniu %1 / %2 / %3) - generowanie losowe niepowtarzalne przy tym samym RandSeed, ")
                           .arg(static_cast<int32_t>(oryginal.Seed))
                           .arg(static_cast<int32_t>(kopia.Seed))
                           .arg(static_cast<int32_t>(kopia2.Seed))
                     + QStringLiteral("osobny temat, nie .zorv: ") + FirstDifference(kopia.Pelne, kopia2.Pelne);
        else
            losowe = QStringLiteral("; Z ALGORYTMAMI LOSOWYMI kopie powtarzalne, rozne od oryginalu: ")
                     + FirstDifference(oryginal.Pelne, kopia.Pelne);
    }

    // Must come before the verdicts: a stopped run has no dependable schedule, and kopia2 may
    // still be a plain duplicate of kopia. For that reason losowe is left out of the text.
    if (stan.Stop)
        return {kUWAGA, QStringLiteral("generowanie zatrzymane limitem czasu - porownanie niemiarodajne; ") + info};
    if (oryginal.Det != kopia.Det) {
        w.Opis = QStringLiteral("harmonogramy bez algorytmow losowych ROZNE: ") + FirstDifference(oryginal.Det, kopia.Det)
                 + QStringLiteral("; ") + info;
        // Copies that differ from each other show a generation that doesn't repeat, so the file
        // can't be blamed and a warning is enough. Copies that agree against the original are an
        // error.
        if (kopia2.Det != kopia.Det) {
            w.Werdykt = kUWAGA;
            w.Opis += QStringLiteral("; kopie rozne miedzy soba - generowanie niepowtarzalne nawet bez algorytmow losowych: ")
                      + FirstDifference(kopia.Det, kopia2.Det);
        } else {
            w.Werdykt = kBLAD;
            w.Opis += QStringLiteral("; kopie powtarzalne, rozne od oryginalu - na generowanie wplywa cos, czego nie ma w pliku");
        }
        w.Opis += losowe;
        return w;
    }
    w.Opis = QStringLiteral("harmonogramy bez algorytmow losowych identyczne; ") + info + losowe;
    // The verdict is found by the wording of losowe, so this text must match the literal built
    // above. Otherwise kOK needs both the read model and the model after generation to be
    // identical.
    if (losowe.contains(QLatin1String("Z ALGORYTMAMI LOSOWYMI kopie powtarzalne")))
        w.Werdykt = kBLAD;
    else
        w.Werdykt = takiSamOdczyt && J0 == J1 ? kOK : kUWAGA;
    return w;
}
