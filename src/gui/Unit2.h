#pragma once

#include "controls/StandardControls.h"
#include "forms/Form.h"

// The About window: picture, name and version, and the notice. Closing it only hides it.
class TForm2 : public TForm {
    Q_OBJECT

public:
    explicit TForm2(TComponent* Owner);
    ~TForm2() override;

    TLabel* Label2 = nullptr;

    Q_INVOKABLE void FormCreate(TObject* Sender);
    Q_INVOKABLE void Button1Click(TObject* Sender);
};

extern TForm2* Form2;

// The freeware notice shown in the About window.
extern const char* const AboutNotice;
