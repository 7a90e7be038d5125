// Finding a window's controls by their object names in window tests (a
// missing control fails the test that asked for it), and clearing away the
// windows a test left.
#pragma once
#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

#include "app/gui/rejestrokien.h"

namespace zorv::test {

template <class T>
T* Kontrolka(const QWidget* okno, const char* nazwa)
{
    T* w = okno->findChild<T*>(QString::fromLatin1(nazwa));
    EXPECT_NE(w, nullptr) << nazwa;
    return w;
}

// Deletes every top-level window a test left; a window that takes others
// with it is not deleted twice.
inline void UsunOknaNajwyzsze()
{
    QList<QPointer<QWidget>> okna;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (JestOknem(w))
            okna.append(w);
    for (const QPointer<QWidget>& w : okna)
        delete w.data();
}

} // namespace zorv::test
