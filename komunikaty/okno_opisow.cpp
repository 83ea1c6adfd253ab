#include "komunikaty/okno_opisow.h"

#include <utility>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "komunikaty/litery.h"
#include "common/plik_tekstowy.h"
#include "platform/pliki.h"
#include "ui/opis_formularza.h"

namespace qd6 {

namespace {

// The language's name in "Dodaj opis w języku …".
const char* NazwaJezyka(int jezyk) { return jezyk == 1 ? "angielskim" : jezyk == 2 ? "niemieckim" : "innym"; }

}  // namespace

std::string PlikOpisowPolskich(const std::string& folder) { return folder + "/OPISY.POL"; }

void PrzywrocOpisyPolskie(StanSuflera& s, const std::string& folder, int jezyk,
                          const std::function<bool(const TrescKomunikatu&)>& komunikat, ui::TPoint& polozenie,
                          const std::function<void(bool)>& dostep) {
  const std::string polskie = PlikOpisowPolskich(folder);
  if (!platform::FileExists(polskie)) {
    komunikat({KomunikatUwaga, "Nie ma pliku z polskimi opisami", polskie});
    return;
  }
  dostep(false);
  {
    TFormOpisy d(s, folder, jezyk, komunikat);
    d.SetLeft(polozenie.X);
    d.SetTop(polozenie.Y);
    d.ShowModal();
    polozenie = {d.Left(), d.Top()};
  }
  dostep(true);
}

TFormOpisy::TFormOpisy(StanSuflera& s, std::string folder, int jezyk,
                       std::function<bool(const TrescKomunikatu&)> komunikat)
    : Form("TFormOpisy"), s_(s), folder_(std::move(folder)), jezyk_(jezyk), komunikat_(std::move(komunikat)) {
  SetCaption("Opisy");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  LabelHaslo.SetCaption("Opis polski");
  LabelNowe.SetCaption("Tłumaczenie");
  SpeedButtonDodaj.SetCaption("Dodaj");
  SpeedButtonZmien.SetCaption("Zmień");
  SpeedButtonUsun.SetCaption("Usuń");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  for (ui::SpeedButton* b : {&SpeedButtonDodaj, &SpeedButtonZmien, &SpeedButtonUsun}) b->SetVisible(false);
  ui::Describe(*this, {
      ui::Grid(2, {&LabelHaslo, ui::Item(&EditHaslo).Chars(40), &LabelNowe, ui::Item(&EditNowe).Chars(40)}),
      ui::Item(&ListBox).Fill().Lines(14).Grow(),
      ui::Row{&SpeedButtonDodaj, &SpeedButtonZmien, &SpeedButtonUsun},
      ui::Buttons{&SpeedButtonHelp, ui::Stretch(), &SpeedButtonAnuluj, &ButtonOK},
  });
  OnActivate = [this](ui::Component*) { FormActivate(); };
  EditHaslo.OnChange = [this](ui::Component*) { Szukaj(); };
  // Enter adds the pair while there is one to add.
  EditHaslo.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k != '\r') return;
    k = 0;
    if (SpeedButtonDodaj.Visible()) Dodaj();
  };
  // Enter changes the pair found or clicked.
  EditNowe.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k != '\r') return;
    k = 0;
    if (pozycja_ > 0) Zmien();
  };
  ListBox.OnClick = [this](ui::Component*) {
    const int i = ListBox.ItemIndex();
    if (i < 0 || i >= static_cast<int>(polskie_.size())) return;
    EditHaslo.SetText(polskie_[static_cast<std::size_t>(i)]);
    // The line clicked, also where an earlier line contains its text.
    ListBox.SetItemIndex(i);
    pozycja_ = i + 1;
    EditNowe.SetText(obce_[static_cast<std::size_t>(i)]);
    SpeedButtonZmien.SetVisible(true);
    SpeedButtonUsun.SetVisible(true);
    SpeedButtonDodaj.SetVisible(false);
  };
  SpeedButtonDodaj.OnClick = [this](ui::Component*) { Dodaj(); };
  SpeedButtonZmien.OnClick = [this](ui::Component*) { Zmien(); };
  SpeedButtonUsun.OnClick = [this](ui::Component*) { Usun(); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazOpisHasla(s_, 2, "Opisy"); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    PrzekazKlawiszOK(s_, k, [this] { SpeedButtonHelp.Click(); });
  };
  ButtonOK.OnClick = [this](ui::Component*) {
    if (zmienione_ && !Zapisz()) return;
    SetModalResult(ui::mrOk);
  };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) {
    if (zmienione_ && !komunikat_({KomunikatPytanie, "Do opisów wprowadzono zmiany", "Zapisać je?", "Nie", "Tak"}) &&
        !Zapisz())
      return;
    SetModalResult(ui::mrCancel);
  };
}

std::string TFormOpisy::PlikObcy() const {
  return folder_ + (jezyk_ == 1 ? "/OPISY.ANG" : jezyk_ == 2 ? "/OPISY.NIE" : "/OPISY.INN");
}

void TFormOpisy::FormActivate() {
  // The window is activated again as each message it shows closes; the
  // lists are read at the first activation only.
  if (aktywowane_) return;
  aktywowane_ = true;
  if (s_.PokazSuflera) PokazOpisHasla(s_, 1, "Opisy");
  SetCaption(jezyk_ == 1 ? "Opisy angielskie" : jezyk_ == 2 ? "Opisy niemieckie" : "Opisy w innym jezyku");
  polskie_.clear();
  // A missing file gives no lines; the opener checks that it exists.
  static_cast<void>(CzytajPlikTekstowy(PlikOpisowPolskich(folder_), polskie_));
  std::vector<std::string> obce;
  if (platform::FileExists(PlikObcy())) static_cast<void>(CzytajPlikTekstowy(PlikObcy(), obce));  // a missing line stays empty
  obce_.assign(polskie_.size(), "");
  for (std::size_t i = 0; i < obce_.size() && i < obce.size(); ++i) obce_[i] = obce[i];
  zmienione_ = false;
  pozycja_ = 0;
  Odswiez();
}

void TFormOpisy::Odswiez() {
  ListBox.Items().Clear();
  for (const std::string& p : polskie_) ListBox.Items().Add(p);
}

void TFormOpisy::Szukaj() {
  const std::string tekst = EditHaslo.Text();
  const std::u32string szukany = WielkieLitery(tekst);
  pozycja_ = 0;
  for (std::size_t i = 0; i < polskie_.size() && pozycja_ == 0; ++i)
    if (!szukany.empty() && WielkieLitery(polskie_[i]).find(szukany) != std::u32string::npos)
      pozycja_ = static_cast<int>(i) + 1;
  if (pozycja_ > 0) {
    ListBox.SetItemIndex(pozycja_ - 1);
    EditNowe.SetText(obce_[static_cast<std::size_t>(pozycja_ - 1)]);
  } else {
    ListBox.SetItemIndex(-1);
    EditNowe.SetText("");
  }
  SpeedButtonZmien.SetVisible(pozycja_ > 0);
  SpeedButtonUsun.SetVisible(pozycja_ > 0);
  SpeedButtonDodaj.SetVisible(pozycja_ == 0 && !tekst.empty());
}

void TFormOpisy::Dodaj() {
  if (EditNowe.Text().empty()) {
    komunikat_({KomunikatInformacja, std::string("Dodaj opis w języku ") + NazwaJezyka(jezyk_)});
    EditNowe.SetFocus();
    return;
  }
  polskie_.push_back(EditHaslo.Text());
  obce_.push_back(EditNowe.Text());
  zmienione_ = true;
  EditHaslo.SetText("");
  EditNowe.SetText("");
  SpeedButtonDodaj.SetVisible(false);
  Odswiez();
}

void TFormOpisy::PoZmianie() {
  zmienione_ = true;
  Odswiez();
  EditHaslo.SetText("");
  EditNowe.SetText("");
  for (ui::SpeedButton* b : {&SpeedButtonDodaj, &SpeedButtonZmien, &SpeedButtonUsun}) b->SetVisible(false);
}

void TFormOpisy::Zmien() {
  if (pozycja_ < 1 || pozycja_ > static_cast<int>(polskie_.size())) return;
  const auto i = static_cast<std::size_t>(pozycja_ - 1);
  polskie_[i] = EditHaslo.Text();
  obce_[i] = EditNowe.Text();
  PoZmianie();
}

void TFormOpisy::Usun() {
  if (pozycja_ < 1 || pozycja_ > static_cast<int>(polskie_.size())) return;
  const auto i = static_cast<std::size_t>(pozycja_ - 1);
  if (komunikat_({KomunikatPytanie, "Usunąć opis:", polskie_[i], "Nie", "Tak"})) return;
  polskie_.erase(polskie_.begin() + static_cast<std::ptrdiff_t>(i));
  obce_.erase(obce_.begin() + static_cast<std::ptrdiff_t>(i));
  PoZmianie();
}

bool TFormOpisy::Zapisz() {
  for (const auto& [plik, linie] : {std::pair{PlikOpisowPolskich(folder_), &polskie_}, std::pair{PlikObcy(), &obce_}})
    if (!ZapiszPlikTekstowy(plik, *linie)) {
      komunikat_({KomunikatBlad, "Błąd zapisu pliku", plik});
      return false;
    }
  zmienione_ = false;
  return true;
}

}  // namespace qd6
