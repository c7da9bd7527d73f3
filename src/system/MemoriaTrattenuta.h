#pragma once

// Memory the process frees stays with it for the next use instead of going back to the
// system at each free: making a document allocates and frees some megabytes page after
// page, and every page handed back costs a fault and a cleared page when it is taken again.
// Holds for the whole process from the first call; later calls do nothing.
void Trattieni_Memoria_Liberata();
