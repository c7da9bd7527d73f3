#pragma once

class QApplication;

// The one QApplication of a GUI test program, made on first use and never destroyed:
// tearing Qt down among other static objects at exit is not safe.
QApplication& Applicazione_Test();
