// The tests' main: the environment CTest sets is filled in when a test binary is started
// by hand, so that it runs the same either way.
#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

namespace {

void Predefinito(const char* nome, const char* valore)
{
    if (!qEnvironmentVariableIsSet(nome))
        qputenv(nome, QByteArray(valore));
}

} // namespace

int main(int argc, char** argv)
{
    Predefinito("QT_QPA_PLATFORM", "offscreen");
    Predefinito("LC_ALL", "C.UTF-8");
    Predefinito("VELAR_SOURCE_DIR", VELAR_SOURCE_DIR);
    Predefinito("VELAR_APP_DIR", VELAR_APP_DIR);
    Predefinito("VELAR_BINARY_DIR", VELAR_BINARY_DIR);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
