// The command line has no window font and links no Qt Gui: it measures texts as the
// questionnaire does in any program without a GUI application (see MisuraTesto.cpp), in
// place of the measure that would bring Qt Gui in.
#include "questionnaire/MisuraTesto.h"

MisuraTesto Misura_Font_Applicazione()
{
    return Larghezza_Senza_Font;
}

int Interlinea_Font_Applicazione()
{
    return Interlinea_Senza_Font;
}
