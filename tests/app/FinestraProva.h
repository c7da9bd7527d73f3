#pragma once

#include "controller/Impostazioni.h"
#include "system/Mod_Registry.h"

#include "ApplicazioneTest.h"
#include "FakeUi.h"
#include "TempAppFolder.h"

#include <QFile>

#include <gtest/gtest.h>

// What a test of the main window starts from: a fresh application folder and settings store,
// a scripted Ui, and the start-up settings read.
class FinestraProva : public ::testing::Test {
protected:
    void SetUp() override
    {
        Applicazione_Test();
        QFile::remove(Percorso_Archivio_Registro());
        ASSERT_TRUE(Leggi_Impostazioni());
    }
    void TearDown() override { QFile::remove(Percorso_Archivio_Registro()); }

    TempAppFolder app{true};
    ScopedFakeUi fake;
};
