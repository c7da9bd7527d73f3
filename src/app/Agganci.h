#pragma once

// The steps of start-up and of the main window's load that belong to the inventory
// import and the update check. Until those arrive they do nothing: no report is ever
// found and no update is offered. Kept in a namespace of their own so that the real
// procedures can arrive beside them under the same names.
namespace Agganci {

// True when an inventory report is present and the scanner is not running.
bool Verifica_Inventario();

// Reads the inventory definitions, and the whole report when one is available.
void Carica_Definizione_Inventory();
void Carica_Tutto_Inventory();

// Offers to look for a newer questionnaire.
void chiedi_aggiornamento();

} // namespace Agganci
