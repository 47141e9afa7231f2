#pragma once

#include <memory>
#include <string>

class QWidget;
class TComponent;

// Makes a component of a class a description names, its widgets under parent. Raises
// Exception for a class it does not know.
std::unique_ptr<TComponent> CreateComponent(const std::string& className, QWidget* parent);
