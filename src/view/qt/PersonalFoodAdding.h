#pragma once

#include "fooddb/PersonalFoodWriter.h"
#include "nutrients/PersonalFoodSources.h"

#include <optional>

class QWidget;

// Appends the food to the personal food database. Where there is no userfood.txt yet, the user is
// first asked whether to create it in the folder the program started in. A failure is shown in a
// message box and leaves the file as it was. The food's source, where it has one, is recorded beside
// the file with it. The food with its id, or nothing when it was not added.
std::optional<AddedPersonalFood> AddPersonalFood(QWidget* pParent, const PersonalFood& food,
                                                 const std::optional<PersonalFoodSource>& source);
