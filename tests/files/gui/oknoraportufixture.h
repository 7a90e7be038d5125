// The report window tests: the trace and the report lock for each test; a
// report window that a test opens is driven from inside its modal loop and
// closed by its OK button, and a guard closes any window left open so no
// test can hang.
#pragma once
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "files/sladpracy.h"
#include "files/stoswyjatkow.h"
#include "support/kontrolkiokna.h"
#include "support/programfolder.h"

namespace zorv::test {

inline QList<QDialog*> OknaRaportu()
{
    QList<QDialog*> okna;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("OknoRaportuAwarii") && w->isVisible())
            okna << qobject_cast<QDialog*>(w);
    return okna;
}

// The traced texts without their time stamps.
inline QStringList SladBezCzasu()
{
    QStringList linie;
    for (const QString& linia : TraceText().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        linie << linia.mid(14);
    return linie;
}

class OknoRaportuTest : public CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        UtworzSladPracy();
        UtworzBlokadeRaportu();
        straznik_.setSingleShot(true);
        straznik_.setInterval(10000);
        QObject::connect(&straznik_, &QTimer::timeout, [] {
            ADD_FAILURE() << "the report window was left open";
            for (QDialog* okno : OknaRaportu())
                okno->reject();
        });
    }
    void TearDown() override
    {
        straznik_.stop();
        ZwolnijBlokadeRaportu();
        ZwolnijSladPracy();
        CentralObjectTest::TearDown();
    }

    // Runs `wewnatrz` once the report window shows, then presses OK.
    void WOknie(std::function<void(QDialog&)> wewnatrz)
    {
        straznik_.start();
        QTimer::singleShot(0, [wewnatrz] {
            const QList<QDialog*> okna = OknaRaportu();
            ASSERT_EQ(okna.size(), 1);
            wewnatrz(*okna.front());
            if (auto* ok = Kontrolka<QPushButton>(okna.front(), "btnOK"))
                QTest::mouseClick(ok, Qt::LeftButton);
        });
    }

    static QStringList Slad() { return SladBezCzasu(); }

    QTimer straznik_;
};

} // namespace zorv::test
