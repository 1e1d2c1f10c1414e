/*
 * Pairs each page element with the layer's events for it. A table indexed by element number holds
 * the pairs; the constructor fills it and the destructor clears it.
 */
#include "vcl/platform/web/WebElement.h"

#include "vcl/platform/web/WebDom.h"

#include <cstddef>
#include <vector>

namespace {

// By element number; the page never numbers two elements alike.
std::vector<TNativeEvents*>& Registry()
{
    static std::vector<TNativeEvents*> registry;
    return registry;
}

} // namespace

TWebElement::TWebElement(int kind, int parent, TNativeEvents& events) : id_(web_create(kind, parent))
{
    std::vector<TNativeEvents*>& registry = Registry();
    // Grows the table to reach the number, and new slots stay null: id 5 in a table of 3 leaves
    // slots 3 and 4 null.
    if (registry.size() <= static_cast<std::size_t>(id_))
        registry.resize(id_ + 1);
    registry[id_] = &events;
}

TWebElement::~TWebElement()
{
    Registry()[id_] = nullptr;
    web_destroy(id_);
}

TNativeEvents* TWebElement::EventsOf(int id)
{
    const std::vector<TNativeEvents*>& registry = Registry();
    // Numbers of zero or below, and numbers beyond the table, give nullptr.
    return id > 0 && static_cast<std::size_t>(id) < registry.size() ? registry[id] : nullptr;
}
