// The planted fault of formy_w_rejestrze.py (never compiled): TFormZwykla is
// registered by its name, TFormOkno by the window class its constructor
// gives, TFormPodstawa is a base, and TFormPominieta is registered by none.
class TFormPodstawa : public ui::Form {};
class TFormZwykla : public TFormPodstawa {};
class TFormPominieta : public TFormPodstawa {};
class TFormOkno : public ui::Form {
 public:
  TFormOkno() : Form("TFormListy") {}
};
// A comment naming FormRegistration "TFormPominieta" registers nothing.
const ui::FormRegistration kZwykla{"próba", "TFormZwykla", [] { return nullptr; }};
const ui::FormRegistration kOkno{"próba", "TFormListy/raport", [] { return nullptr; }};
