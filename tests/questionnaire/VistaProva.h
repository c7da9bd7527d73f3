#pragma once

#include "ApplicazioneTest.h"

#include "questionnaire/QuestionarioView.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

// The questionnaire section of `q` in a shown, active window of the section's size.
inline std::unique_ptr<QuestionarioView> Apri_Vista(Questionario& q)
{
    Applicazione_Test();
    auto view = std::make_unique<QuestionarioView>(q);
    view->resize(503, 377);
    view->show();
    view->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(view.get()));
    return view;
}
