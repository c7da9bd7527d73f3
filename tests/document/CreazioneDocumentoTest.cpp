#include "document/CreazioneDocumento.h"

#include "PagineDocumento.h"
#include "ProvaDocumento.h"
#include "StrumentiPdf.h"

#include "data/Module1.h"
#include "system/Mod_Registry.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

class CreazioneDocumento : public ProvaDocumento {};

TEST_F(CreazioneDocumento, TheSmallQuestionnaireMakesAReadableDocument)
{
    risposteDate();
    ASSERT_GT(Crea_Documento(false), 0) << fake.lastMessage().toStdString();
    EXPECT_EQ(controlloQpdf(file), QString());
    const int n = numeroPagine(file);
    for (int i = 1; i <= n; ++i)
        std::cout << "---- " << i << "\n" << testoPagina(file, i).toStdString();
    if (qEnvironmentVariableIsSet("VELAR_TIENI_PDF"))
        QFile::copy(file, qEnvironmentVariable("VELAR_TIENI_PDF"));
}
