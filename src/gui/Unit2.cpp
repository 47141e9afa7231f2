#include "Unit2.h"

#include <QCoreApplication>

TForm2* Form2 = nullptr;

const char* const AboutNotice = QT_TRANSLATE_NOOP(
    "TForm2",
    "Quirlpad is freeware: use it and pass it on freely, at no charge and without warranty.\n"
    "Copyright \u00a9 2026 the Quirlpad developers.\n"
    "https://quirlpad.example.org\n"
    "quirlpad@example.org");

TForm2::TForm2(TComponent* Owner)
    : TForm(Owner) {
    LoadDescription(QStringLiteral(":/forms/Unit2.dfm"), {Field("Label2", Label2)});
}

TForm2::~TForm2() = default;

void TForm2::FormCreate(TObject*) {
    Label2->SetCaption(QCoreApplication::translate("TForm2", AboutNotice));
}

void TForm2::Button1Click(TObject*) {
    Form2->Hide();
}
