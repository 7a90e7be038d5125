// External-data window tests: the main window opened and the window brought
// up by its command, as the planner opens it; its controls found by name.
#pragma once
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "support/kontrolkiokna.h"
#include "support/oknoglownefixture.h"

namespace zorv::test {

class OknoDanychTest : public OknoGlowneTest {
protected:
    void SetUp() override
    {
        OknoGlowneTest::SetUp();
        PrzedOtwarciem();
        ZarejestrujOknaProgramu();
        Otworz();
        Akcja("BazMSAccess1")->trigger();
        db = FormaNr(12);
        ASSERT_NE(db, nullptr);
    }
    // What a test sets up before the window opens.
    virtual void PrzedOtwarciem() {}

    template <class T>
    T* W(const char* nazwa) const
    {
        return ::zorv::test::Kontrolka<T>(db, nazwa);
    }
    // The tab brought up, as the planner sees it before a click.
    void Pokaz(const char* strona) const
    {
        auto* zakladki = W<QTabWidget>("PageControl1");
        QWidget* s = W<QWidget>(strona);
        zakladki->setTabVisible(zakladki->indexOf(s), true);
        zakladki->setCurrentWidget(s);
    }

    // The tab brought up and its button clicked, which must be enabled.
    void KliknijNaStronie(const char* strona, const char* przycisk) const
    {
        Pokaz(strona);
        auto* p = ::zorv::test::Kontrolka<QPushButton>(W<QWidget>(strona), przycisk);
        ASSERT_TRUE(p->isEnabled()) << przycisk;
        QTest::mouseClick(p, Qt::LeftButton);
    }
    // The next file dialog chooses plik.
    void WybierzPlik(const QString& plik) const
    {
        TDialogAnswer odpowiedz;
        odpowiedz.Files = {plik};
        dialogi->Answer(odpowiedz);
    }

    QWidget* db = nullptr;
};

} // namespace zorv::test
