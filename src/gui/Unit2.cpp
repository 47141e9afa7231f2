#include "Unit2.h"

#include <QCoreApplication>
#include <QLabel>

TForm2* Form2 = nullptr;

const char* const AboutNotice = QT_TRANSLATE_NOOP(
    "TForm2",
    "Quirlpad is freeware: use it and pass it on freely, at no charge and without warranty.\n"
    "Copyright \u00a9 2026 the Quirlpad developers.\n"
    "https://quirlpad.example.org\n"
    "quirlpad@example.org");

namespace {
// A translation may need more lines than the notice's place gives; the notice and its frame then
// grow by what is missing. The notice as written fits as it is.
void GrowToFit(TLabel& notice, TControl& frame) {
    auto* label = qobject_cast<QLabel*>(notice.Widget());
    const int missing = label->heightForWidth(label->width()) - label->height();
    if (missing <= 0) {
        return;
    }
    label->resize(label->width(), label->height() + missing);
    frame.Widget()->resize(frame.Widget()->width(), frame.Widget()->height() + missing);
}
} // namespace

TForm2::TForm2(TComponent* Owner)
    : TForm(Owner) {
    LoadDescription(QStringLiteral(":/forms/Unit2.dfm"), {Field("Label2", Label2)});
}

TForm2::~TForm2() = default;

void TForm2::FormCreate(TObject*) {
    Label2->SetCaption(QCoreApplication::translate("TForm2", AboutNotice));
    GrowToFit(*Label2, FindComponent<TControl>("Bevel1"));
}

void TForm2::Button1Click(TObject*) {
    Form2->Hide();
}
