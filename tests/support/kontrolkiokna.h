// Finding a window's controls by their object names in window tests; a
// missing control fails the test that asked for it.
#pragma once
#include <QWidget>
#include <gtest/gtest.h>

namespace zorv::test {

template <class T>
T* Kontrolka(const QWidget* okno, const char* nazwa)
{
    T* w = okno->findChild<T*>(QString::fromLatin1(nazwa));
    EXPECT_NE(w, nullptr) << nazwa;
    return w;
}

} // namespace zorv::test
