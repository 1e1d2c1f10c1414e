#pragma once
#include <string>
#include <vector>

class TObject {
public:
    virtual ~TObject() = default;
};

// A component is freed by its owner: destroying a component destroys, last
// created first, every component it owns.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return owner_; }
    const std::vector<TComponent*>& Components() const { return components_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

protected:
    // Frees the owned components now; controls call it before they release
    // their own window, which the owned ones may be children of.
    void DestroyComponents();

private:
    TComponent* owner_;
    std::vector<TComponent*> components_;
    std::string name_;
};
