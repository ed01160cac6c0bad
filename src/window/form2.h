// The authors window: a picture and one label, filled and shown from the main window's menu.
#pragma once

#include "forms/controls.h"
#include "forms/form.h"

class Form2 : public forms::Form {
public:
    Form2();
    forms::Image Image1{*this, "Image1"};
    forms::Label Label1{*this, "Label1"};
};
