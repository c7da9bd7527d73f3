#pragma once

#include "data/ErroreDatabase.h"

// An answer's script cannot use the text the user typed (a number is needed where it goes):
// the user can put it right, unlike a fault of the script itself.
class TestoNonAdatto : public ErroreDatabase {
public:
    using ErroreDatabase::ErroreDatabase;
};
