#pragma once

#include "descriptions/Description.h"

#include <memory>

class QWidget;
class TComponent;

// Makes a component of the class a description object names, its widgets under parent. Raises
// Exception naming the line for a class it does not know.
std::unique_ptr<TComponent> CreateComponent(const DescriptionObject& object, QWidget* parent);
