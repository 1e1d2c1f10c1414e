#include "vcl/controls/Component.h"

#include <algorithm>

TComponent::TComponent(TComponent* owner) : owner_(owner)
{
    if (owner_)
        owner_->components_.push_back(this);
}

TComponent::~TComponent()
{
    DestroyComponents();
    if (owner_)
        owner_->RemoveComponent(this);
}

void TComponent::DestroyComponents()
{
    // Each destructor takes its component out of the list, and may take
    // others with it (a control frees its children), so the list is read
    // afresh every time.
    while (!components_.empty())
        delete components_.back();
}

void TComponent::RemoveComponent(TComponent* component)
{
    const auto found = std::find(components_.rbegin(), components_.rend(), component);
    if (found != components_.rend())
        components_.erase(std::next(found).base());
}
