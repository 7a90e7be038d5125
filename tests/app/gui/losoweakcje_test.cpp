// Seeded random planner actions on the real main window, off screen: the
// commands of the menus and tool bars as they are shown, buttons, clicks
// and double-clicks in grids and charts, keys, typed text, page turns and
// resizes, every dialog answered at random. While a command pumps messages
// the planner may press Esc or Stop, and menus or dialogs opened by a click
// are closed again. A step that does not return within 60 s ends the test
// program with the seed, the step and the last actions; an exception out of
// a step fails the test.
//
// ZORV_LOSOWE_KROKI sets the number of steps, ZORV_LOSOWE_ZIARNO the seed.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/gui/zegaryprogramu.h"
#include "app/postepgeneratora.h"
#include "app/wykresocen.h"
#include "generation/przebiegreharmonogramowania.h"
#include "platform/dialogservice.h"
#include "support/oknoglownefixture.h"
#include "ui/tform9.h"
#include "ui/tformganttprac.h"
#include "ui/tformproblemyharm.h"
#include "views/ganttharmonogramu.h"
#include "views/ganttzasobow.h"
#include "views/odswiezanieokien.h"

namespace {

using TLos = std::mt19937_64;

int32_t Zmienna(const char* nazwa, int32_t domyslna)
{
    const QByteArray tekst = qgetenv(nazwa);
    bool ok = false;
    const int32_t wartosc = tekst.toInt(&ok);
    return ok ? wartosc : domyslna;
}

template <class T>
const T& Jeden(TLos& los, const std::vector<T>& z)
{
    return z[std::uniform_int_distribution<std::size_t>(0, z.size() - 1)(los)];
}

bool Szansa(TLos& los, int procent)
{
    return std::uniform_int_distribution<int>(0, 99)(los) < procent;
}

const std::vector<QString>& Teksty()
{
    static const std::vector<QString> t = {"",  "0",    "1",   "2",     "3",  "7",       "112",  "-5",
                                           "x", "2,5",  "1.5", "99999", "Z1", "Zlecenie", "K1",  "9999999999",
                                           " ", "&&a", "p",   "n",     "b",  "01.02.2024", "12:30"};
    return t;
}

// Answers every question at random, as a planner clicking through: any
// button of a message box, any text, any colour; a file to open from
// copies of the fixtures and the files saved so far, under any filter; a
// save under a new name in the test's folder, or cancelled. The copies:
// "Zapisz" writes over the file the model came from.
class TLosoweDialogi : public TDialogService {
public:
    TLosoweDialogi(TLos& los, QString folder) : los_(los), folder_(std::move(folder))
    {
        const QDir dane(QStringLiteral(ZORV_TEST_DATA));
        for (const QString& plik : dane.entryList(QDir::Files)) {
            const QString kopia = QDir(folder_).filePath(QStringLiteral("dane_") + plik);
            if (QFile::copy(dane.filePath(plik), kopia))
                pliki_.push_back(kopia);
        }
    }

    void ShowMessage(const QString&) override {}
    TModalResult MessageDlg(const QString&, TMsgDlgType, TMsgDlgButtons przyciski) override
    {
        std::vector<TMsgDlgBtn> mozliwe;
        for (unsigned bit = 0; bit <= 10; ++bit)
            if (przyciski & (1u << bit))
                mozliwe.push_back(static_cast<TMsgDlgBtn>(1u << bit));
        return mozliwe.empty() ? TModalResult::mrOk : ResultOfButton(Jeden(los_, mozliwe));
    }
    bool InputQuery(const QString&, const QString&, QString& wartosc) override
    {
        if (Szansa(los_, 20))
            return false;
        wartosc = Jeden(los_, Teksty());
        return true;
    }
    TFileDialogResult OpenFile(const TFileDialogRequest& prosba) override
    {
        TFileDialogResult wynik;
        wynik.FilterIndex = std::uniform_int_distribution<int>(1, 14)(los_);
        wynik.Accepted = Szansa(los_, 60);
        if (wynik.Accepted)
            wynik.Files << Jeden(los_, pliki_);
        (void)prosba;
        return wynik;
    }
    TFileDialogResult SaveFile(const TFileDialogRequest& prosba) override
    {
        TFileDialogResult wynik;
        wynik.FilterIndex = std::max(1, prosba.FilterIndex);
        wynik.Accepted = Szansa(los_, 50);
        if (wynik.Accepted) {
            static const std::vector<QString> rozszerzenia = {".zorv", ".mro", ".xml", ".csv", ".txt", ".png", ""};
            const QString plik = folder_ + QStringLiteral("/zapis%1").arg(++zapisy_) + Jeden(los_, rozszerzenia);
            wynik.Files << plik;
            pliki_.push_back(plik);
        }
        return wynik;
    }
    bool ChooseColour(TColor& kolor, bool) override
    {
        kolor = static_cast<TColor>(std::uniform_int_distribution<uint32_t>(0, 0xFFFFFF)(los_));
        return Szansa(los_, 70);
    }
    bool ChooseFolder(const QString&, QString& folder) override
    {
        folder = folder_;
        return Szansa(los_, 50);
    }
    bool PrinterDialog(bool) override { return false; }
    void MessageBeep(TMsgDlgType) override {}

private:
    TLos& los_;
    QString folder_;
    std::vector<QString> pliki_;
    int zapisy_ = 0;
};

// Fails the whole test program when a step runs longer than its limit: a
// hung step never returns to let the test fail by itself. The limit leaves
// room for honest work on a model the planner made large: one command may
// compare, save and open the whole model, which takes 20 s and more under
// the sanitizers on a busy machine.
class TStraznik {
public:
    explicit TStraznik(std::function<std::string()> opis) : opis_(std::move(opis))
    {
        watek_ = std::thread([this] { Pilnuj(); });
    }
    ~TStraznik()
    {
        koniec_ = true;
        watek_.join();
    }
    TStraznik(const TStraznik&) = delete;
    TStraznik& operator=(const TStraznik&) = delete;

    void Start() { start_ = Teraz(); }
    void Stop() { start_ = -1; }

private:
    static int64_t Teraz()
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    void Pilnuj()
    {
        while (!koniec_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const int64_t start = start_;
            if (start >= 0 && Teraz() - start > kLimitMs) {
                std::fprintf(stderr, "\nA step did not return within %lld s.\n%s\n",
                             static_cast<long long>(kLimitMs / 1000), opis_().c_str());
                std::fflush(stderr);
                std::abort();
            }
        }
    }

    static constexpr int64_t kLimitMs = 60000;
    std::function<std::string()> opis_;
    std::atomic<int64_t> start_{-1};
    std::atomic<bool> koniec_{false};
    std::thread watek_;
};

class LosoweAkcje : public zorv::test::OknoGlowneTest {
protected:
    void SetUp() override
    {
        OknoGlowneTest::SetUp();
        // Reports and run logs go to the current folder.
        folderPrzedTestem_ = QDir::currentPath();
        QDir::setCurrent(folder_.path());
        ziarno_ = static_cast<uint64_t>(Zmienna("ZORV_LOSOWE_ZIARNO", 20261216));
        los_.seed(ziarno_);
        // The program's units, as its start installs them.
        InstallEventLoopPump();
        ZarejestrujOknaProgramu();
        ZainstalujProblemyHarmonogramu();
        HakiPostepu().PokazWykres = PokazWykres;
        ZainstalujOknoPostepu();
        ZainstalujOknoWykresow();
        ZainstalujOdswiezanieOkien();
        ZainstalujRysowanieGantta();
        ZainstalujRysowanieGanttaPrac();
        ZainstalujReHarmonogramowanie();
        ZainstalujZegaryProgramu();
    }
    void TearDown() override
    {
        if (poprzednie_)
            SetDialogService(std::move(poprzednie_));
        UsunZegaryProgramu();
        UsunReHarmonogramowanie();
        OdinstalujRysowanieGanttaPrac();
        OdinstalujRysowanieGantta();
        UsunOdswiezanieOkien();
        UsunOknoWykresow();
        UsunOknoPostepu();
        HakiPostepu() = {};
        OdinstalujProblemyHarmonogramu();
        OknoGlowneTest::TearDown();
        QDir::setCurrent(folderPrzedTestem_);
    }

    // What the failure report shows: the seed, the step, the last actions.
    std::string Opis()
    {
        const std::lock_guard<std::mutex> blokada(mutex_);
        std::string tekst = "seed " + std::to_string(ziarno_) + ", step " + std::to_string(krok_.load()) + "; last actions:";
        for (const std::string& a : ostatnie_)
            tekst += "\n  " + a;
        return tekst;
    }
    void Zapisz(const QString& akcja)
    {
        const std::lock_guard<std::mutex> blokada(mutex_);
        ostatnie_.push_back(std::to_string(krok_.load()) + ": " + akcja.toStdString());
        if (ostatnie_.size() > 25)
            ostatnie_.pop_front();
    }

    static std::vector<QWidget*> Okna()
    {
        std::vector<QWidget*> okna;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && JestOknem(w))
                okna.push_back(w);
        return okna;
    }
    template <class T>
    static std::vector<T*> Widoczne()
    {
        std::vector<T*> lista;
        for (QWidget* okno : Okna())
            for (T* w : okno->findChildren<T*>())
                if (w->isVisible() && w->isEnabled())
                    lista.push_back(w);
        return lista;
    }
    static QString Nazwa(const QObject* o)
    {
        return QString::fromLatin1(o->metaObject()->className()) + QLatin1Char(' ') + o->objectName();
    }

    // The commands of the main window's menus and tool bars as shown;
    // "Wyjście" ends the program and is left out.
    std::vector<QAction*> Polecenia() const
    {
        std::vector<QAction*> lista;
        std::function<void(const QList<QAction*>&)> zbierz = [&](const QList<QAction*>& akcje) {
            for (QAction* a : akcje) {
                if (!a->isVisible() || a->isSeparator() || !a->isEnabled())
                    continue;
                if (a->menu())
                    zbierz(a->menu()->actions());
                else if (a->objectName() != QLatin1String("Zakocz1"))
                    lista.push_back(a);
            }
        };
        zbierz(okno->menuBar()->actions());
        for (QToolBar* pasek : okno->findChildren<QToolBar*>())
            if (pasek->isVisible())
                zbierz(pasek->actions());
        return lista;
    }

    QPoint Punkt(const QWidget* w)
    {
        return {std::uniform_int_distribution<int>(0, std::max(0, w->width() - 1))(los_),
                std::uniform_int_distribution<int>(0, std::max(0, w->height() - 1))(los_)};
    }

    void Polecenie()
    {
        const std::vector<QAction*> lista = Polecenia();
        if (lista.empty())
            return;
        QAction* a = Jeden(los_, lista);
        Zapisz(QStringLiteral("command ") + a->objectName() + QStringLiteral(" \"") + a->text() + QLatin1Char('"'));
        a->trigger();
    }
    void Przycisk()
    {
        const auto lista = Widoczne<QAbstractButton>();
        if (lista.empty())
            return;
        QAbstractButton* b = Jeden(los_, lista);
        Zapisz(QStringLiteral("button ") + Nazwa(b) + QStringLiteral(" \"") + b->text() + QLatin1Char('"'));
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void Komorka()
    {
        const auto lista = Widoczne<QAbstractItemView>();
        if (lista.empty())
            return;
        QAbstractItemView* v = Jeden(los_, lista);
        QWidget* obszar = v->viewport();
        const QPoint p = Punkt(obszar);
        const int rodzaj = std::uniform_int_distribution<int>(0, 3)(los_);
        Zapisz(QStringLiteral("cell %1 of %2 at %3,%4").arg(rodzaj).arg(Nazwa(v)).arg(p.x()).arg(p.y()));
        if (rodzaj == 0)
            QTest::mouseDClick(obszar, Qt::LeftButton, {}, p);
        else if (rodzaj == 1)
            QTest::mouseClick(obszar, Qt::RightButton, {}, p);
        else
            QTest::mouseClick(obszar, Qt::LeftButton, {}, p);
    }
    void Gdziekolwiek()
    {
        const auto lista = Widoczne<QWidget>();
        if (lista.empty())
            return;
        QWidget* w = Jeden(los_, lista);
        const QPoint p = Punkt(w);
        const bool prawy = Szansa(los_, 25);
        Zapisz(QStringLiteral("click %1 on %2 at %3,%4").arg(QString::fromLatin1(prawy ? "right" : "left"), Nazwa(w)).arg(p.x()).arg(p.y()));
        QTest::mouseClick(w, prawy ? Qt::RightButton : Qt::LeftButton, {}, p);
    }
    void Klawisz()
    {
        static const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> klawisze = {
            {Qt::Key_Return, {}},   {Qt::Key_Escape, {}}, {Qt::Key_Tab, {}},    {Qt::Key_Up, {}},
            {Qt::Key_Down, {}},     {Qt::Key_Left, {}},   {Qt::Key_Right, {}},  {Qt::Key_Delete, {}},
            {Qt::Key_Backspace, {}}, {Qt::Key_S, Qt::ControlModifier},         {Qt::Key_A, {}},
            {Qt::Key_5, {}},        {Qt::Key_Space, {}},  {Qt::Key_F2, {}},     {Qt::Key_PageDown, {}},
            {Qt::Key_Comma, Qt::ControlModifier | Qt::KeypadModifier}};
        QWidget* cel = QApplication::focusWidget();
        if (!cel || !cel->isVisible()) {
            const auto okna = Okna();
            if (okna.empty())
                return;
            cel = Jeden(los_, okna);
        }
        const auto& [klawisz, modyfikatory] = Jeden(los_, klawisze);
        Zapisz(QStringLiteral("key %1 (%2) to %3").arg(static_cast<int>(klawisz)).arg(modyfikatory.toInt()).arg(Nazwa(cel)));
        QTest::keyClick(cel, klawisz, modyfikatory);
    }
    void Tekst()
    {
        const auto lista = Widoczne<QLineEdit>();
        if (lista.empty())
            return;
        QLineEdit* e = Jeden(los_, lista);
        QString tekst = Jeden(los_, Teksty());
        // A horizon of 99,999 weeks puts 100,000 periods into every calendar,
        // a line of 99,999 machines as many workstations into the model; each
        // refill of a window then lists them all: honest work of a minute and
        // more under the sanitizers, which the step limit would take for a
        // hang. Long listings and large lines have their own tests; here such
        // counts keep to three digits.
        if (e->objectName() == QLatin1String("Edit_LiczbaTygodni") || e->objectName() == QLatin1String("Edit23"))
            tekst.truncate(3);
        Zapisz(QStringLiteral("text \"") + tekst + QStringLiteral("\" into ") + Nazwa(e));
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, tekst);
        if (Szansa(los_, 50))
            QTest::keyClick(e, Qt::Key_Return);
    }
    void Karta()
    {
        const auto lista = Widoczne<QTabWidget>();
        if (lista.empty())
            return;
        QTabWidget* k = Jeden(los_, lista);
        const int i = std::uniform_int_distribution<int>(0, std::max(0, k->count() - 1))(los_);
        Zapisz(QStringLiteral("page %1 of %2").arg(i).arg(Nazwa(k)));
        k->setCurrentIndex(i);
    }
    void Lista()
    {
        const auto lista = Widoczne<QComboBox>();
        if (lista.empty())
            return;
        QComboBox* c = Jeden(los_, lista);
        const bool wGore = Szansa(los_, 50);
        Zapisz(QStringLiteral("combo %1 %2").arg(Nazwa(c), QString::fromLatin1(wGore ? "up" : "down")));
        QTest::keyClick(c, wGore ? Qt::Key_Up : Qt::Key_Down);
    }
    void Rozmiar()
    {
        const auto okna = Okna();
        if (okna.empty())
            return;
        QWidget* o = Jeden(los_, okna);
        const QSize rozmiar(std::uniform_int_distribution<int>(150, 1600)(los_),
                            std::uniform_int_distribution<int>(100, 1000)(los_));
        Zapisz(QStringLiteral("resize %1 to %2x%3").arg(Nazwa(o)).arg(rozmiar.width()).arg(rozmiar.height()));
        o->resize(rozmiar);
    }
    // A paint of a window the planner sees.
    void Maluj()
    {
        const auto okna = Okna();
        if (okna.empty())
            return;
        QWidget* o = Jeden(los_, okna);
        Zapisz(QStringLiteral("paint ") + Nazwa(o));
        o->grab();
    }

    void Krok()
    {
        struct TAkcja {
            int waga;
            void (LosoweAkcje::*wykonaj)();
        };
        static const std::vector<TAkcja> akcje = {
            {22, &LosoweAkcje::Polecenie}, {24, &LosoweAkcje::Przycisk}, {14, &LosoweAkcje::Komorka},
            {8, &LosoweAkcje::Gdziekolwiek}, {10, &LosoweAkcje::Klawisz}, {9, &LosoweAkcje::Tekst},
            {5, &LosoweAkcje::Karta},      {3, &LosoweAkcje::Lista},    {2, &LosoweAkcje::Rozmiar},
            {3, &LosoweAkcje::Maluj}};
        int suma = 0;
        for (const TAkcja& a : akcje)
            suma += a.waga;
        int los = std::uniform_int_distribution<int>(0, suma - 1)(los_);
        for (const TAkcja& a : akcje) {
            if (los < a.waga) {
                (this->*a.wykonaj)();
                return;
            }
            los -= a.waga;
        }
    }

    // While a step pumps messages: a menu or a dialog opened by a click is
    // closed, and now and then the planner presses Esc or Stop.
    void Przerwij()
    {
        if (!wKroku_)
            return;
        if (QWidget* w = QApplication::activePopupWidget()) {
            Zapisz(QStringLiteral("  (closed popup ") + Nazwa(w) + QLatin1Char(')'));
            w->close();
        }
        if (QWidget* w = QApplication::activeModalWidget()) {
            Zapisz(QStringLiteral("  (closed modal ") + Nazwa(w) + QLatin1Char(')'));
            w->close();
        }
        if (!Szansa(los_, 20))
            return;
        QWidget* postep = FormaNr(11);
        if (postep && postep->isVisible()) {
            auto* stop = postep->findChild<QAbstractButton*>(QStringLiteral("Button1"));
            if (stop && stop->isVisible() && Szansa(los_, 50)) {
                Zapisz(QStringLiteral("  (Stop)"));
                QTest::mouseClick(stop, Qt::LeftButton);
                return;
            }
            Zapisz(QStringLiteral("  (Esc in the progress window)"));
            QTest::keyClick(postep, Qt::Key_Escape);
            return;
        }
        Zapisz(QStringLiteral("  (Esc in the main window)"));
        QTest::keyClick(okno, Qt::Key_Escape);
    }

    std::unique_ptr<TDialogService> poprzednie_;
    QString folderPrzedTestem_;
    uint64_t ziarno_ = 0;
    TLos los_;
    std::atomic<int32_t> krok_{0};
    bool wKroku_ = false;
    std::mutex mutex_;
    std::deque<std::string> ostatnie_;
};

TEST_F(LosoweAkcje, ThousandsOfRandomPlannerActionsNeitherHangNorThrow)
{
    const int32_t kroki = Zmienna("ZORV_LOSOWE_KROKI", 1500);
    NowyModelZGeneratora({.zasoby = 3, .zlecenia = 6, .procesy = 2, .operacjeMin = 2, .operacjeMax = 3,
                          .grupyPracownikow = 1, .pracownicy = 2});
    ASSERT_TRUE(okno);
    poprzednie_ = SetDialogService(std::make_unique<TLosoweDialogi>(los_, folder_.path()));
    TStraznik straznik([this] { return Opis(); });
    QTimer przerwania;
    przerwania.setInterval(30);
    QObject::connect(&przerwania, &QTimer::timeout, [this] { Przerwij(); });
    przerwania.start();

    QElapsedTimer czas;
    czas.start();
    for (krok_ = 1; krok_ <= kroki && okno; ++krok_) {
        wKroku_ = true;
        straznik.Start();
        try {
            Krok();
            QApplication::processEvents();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "exception \"" << e.what() << "\" at " << Opis();
        }
        straznik.Stop();
        wKroku_ = false;
    }
    przerwania.stop();
    std::printf("[ figure ] %d random steps (seed %llu) in %lld ms\n", krok_.load() - 1,
                static_cast<unsigned long long>(ziarno_), static_cast<long long>(czas.elapsed()));
    EXPECT_TRUE(okno) << "the main window stays";
}

} // namespace
