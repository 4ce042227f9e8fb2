#pragma once
// A class's own name, as objects made for it are called: demangled, without its namespaces.
#include <string>
#include <typeinfo>

namespace foundation {

std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace foundation
