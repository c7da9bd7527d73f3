#pragma once

#include <QWidget>

#include <gtest/gtest.h>

// The child of `w` named `nome`, failing the test when there is none.
template <typename T>
T* Trova(QWidget* w, const char* nome)
{
    T* figlio = w->findChild<T*>(QLatin1String(nome));
    EXPECT_NE(figlio, nullptr) << nome;
    return figlio;
}
