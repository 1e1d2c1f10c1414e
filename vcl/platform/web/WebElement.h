#pragma once

class TNativeEvents;

// A native control of the page: the element's number, by which the page's
// events find the layer's side of it.
class TWebElement {
public:
    TWebElement(int kind, int parent, TNativeEvents& events);
    virtual ~TWebElement();
    TWebElement(const TWebElement&) = delete;
    TWebElement& operator=(const TWebElement&) = delete;

    int Id() const { return id_; }

    // The layer's side of an element; nullptr once the element is gone.
    static TNativeEvents* EventsOf(int id);

private:
    int id_;
};
