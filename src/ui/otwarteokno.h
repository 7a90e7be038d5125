// The one open window of a class among the application's top-level widgets,
// for the creators that open a window only when none of its class exists.
#pragma once
#include <QApplication>
#include <QWidget>

template <class T>
T* OtwarteOkno()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* okno = qobject_cast<T*>(w))
            return okno;
    }
    return nullptr;
}

// The open window of class T, else the one make() creates; shown either way.
template <class T, class F>
T* PokazLubUtworz(F make)
{
    T* okno = OtwarteOkno<T>();
    if (!okno)
        okno = make();
    if (okno)
        okno->show();
    return okno;
}
