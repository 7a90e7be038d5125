// The programme window's technology pages (processes, structure,
// operations) on the programme window fixture: pressing a named button,
// choosing a pop-up item by its path, and an off-screen grab of a grid
// with the rectangle of a cell, to check colours by pixels. Model changes
// refresh the windows, as in the program.
#pragma once
#include <QAbstractButton>
#include <QAction>
#include <QImage>
#include <QMenu>

#include "support/oknoprogramufixture.h"
#include "views/odswiezanieokien.h"

namespace zorv::test {

class StronyTechnologiiTest : public OknoProgramuTest {
protected:
    void SetUp() override
    {
        OknoProgramuTest::SetUp();
        // As the program runs: model changes refresh the open windows.
        ZainstalujOdswiezanieOkien();
        ASSERT_NE(Otworz(), nullptr);
    }
    void TearDown() override
    {
        UsunOdswiezanieOkien();
        OknoProgramuTest::TearDown();
    }

    void Nacisnij(const char* przycisk) const
    {
        QTest::mouseClick(Kontrolka<QAbstractButton>(okno, przycisk), Qt::LeftButton);
        QApplication::processEvents();
    }
    // The item at the end of the path of titles below the named submenu.
    void Polecenie(const char* podmenu, const QStringList& sciezka) const
    {
        QMenu* menu = Kontrolka<QMenu>(okno, podmenu);
        for (qsizetype i = 0; menu && i < sciezka.size(); ++i) {
            QAction* znaleziona = nullptr;
            for (QAction* a : menu->actions())
                if (a->text() == sciezka[i])
                    znaleziona = a;
            ASSERT_NE(znaleziona, nullptr) << sciezka.join(QLatin1Char('>')).toStdString();
            if (i + 1 < sciezka.size()) {
                menu = znaleziona->menu();
            } else {
                znaleziona->trigger();
                QApplication::processEvents();
            }
        }
    }
    QImage Obraz(TStringGridView* widok) const
    {
        okno->resize(1200, 700);
        QApplication::processEvents();
        return widok->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    static QRgb Tlo(const QImage& obraz, const TStringGridView* widok, int col, int row)
    {
        return obraz.pixel(widok->visualRect(widok->model()->index(row, col)).topLeft() + QPoint(2, 2));
    }
    TProcesTech* Proces(std::size_t i) const { return Program().ListaProcesowT[i].get(); }
};

} // namespace zorv::test
