// "Zapisz" and "Czytaj" of the column and wall dialogs: the description in
// a ".slp" file of the support base (editor/podpory/baza_podpor.h).
#include <cmath>
#include <filesystem>
#include <string>

#include "common/liczby.h"
#include "common/liczby_pola.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/podpory/baza_podpor.h"
#include "editor/okno/podpory/dialogi_podpor.h"
#include "editor/okno/podpory/nastepny_typ.h"
#include "editor/okno/podpory/klasy_betonu.h"
#include "editor/okno/podpory/szkic_podpory.h"
#include "editor/geometria.h"
#include "editor/stan_obliczen.h"
#include "editor/obliczenia/obliczenia.h"

namespace qd6::edytor {

namespace {

namespace fs = std::filesystem;

std::string TekstBazaPodporOkna(const Edytor& e, double v, const char* jednostka) { return FormatujPole(e.Liczby, 0, 4, 2, v) + jednostka; }
double LiczbaBazaPodporOkna(const Edytor& e, const ui::Edit& p) { return TekstNaLiczbe(e.Liczby, p.Text()); }
// A field's number as typed, without its unit ("Słup 3,5/0,4/0,4").
std::string Cyfry(const ui::Edit& p) { return FiltrujTekst(p.Text()); }

std::string FolderBazaPodporOkna(const Edytor& e) { return FolderBazyPodpor(e.Obliczenia.FolderProgramu); }

void UstawPrzyciski(const Edytor& e, ui::SpeedButton& zapisz, ui::SpeedButton& czytaj, ui::OpenDialog& otworz,
                    ui::SaveDialog& zachowaj, bool pokaz) {
  zapisz.SetCaption("Zapisz");
  czytaj.SetCaption("Czytaj");
  for (ui::OpenDialog* d : {&otworz, static_cast<ui::OpenDialog*>(&zachowaj)}) {
    d->Filter = "Dane słupów i ścian|*.slp";
    d->DefaultExt = ".slp";
  }
  // Nothing to read without the base; a shown type is neither saved nor
  // replaced.
  zapisz.SetVisible(!pokaz);
  czytaj.SetVisible(!pokaz && fs::is_directory(FolderBazaPodporOkna(e)));
}

// The save dialog in the base folder (made when missing) with `nazwa`;
// false when cancelled or the user keeps an existing file.
bool WybierzPlikZapisu(const Edytor& e, ui::SaveDialog& d, const std::string& nazwa, std::string& plik) {
  std::error_code blad;
  fs::create_directories(FolderBazaPodporOkna(e), blad);
  d.InitialDir = FolderBazaPodporOkna(e);
  d.FileName = nazwa + ".slp";
  if (!d.Execute()) return false;
  plik = d.FileName;
  return !fs::exists(plik) || KomunikatEdytora(e, "PYTANIE", "Taki opis istnieje", "Zastąpić?", "Tak", "Nie");
}

// The record of the chosen base file; false after the message for a file
// of another form or of the other kind.
bool WybierzOpis(const Edytor& e, ui::OpenDialog& d, bool slup, TOpisSlupaSciany& r) {
  d.InitialDir = FolderBazaPodporOkna(e);
  if (!d.Execute()) return false;
  const StanPliku s = CzytajOpisPodpory(d.FileName, r);
  if (s == StanPliku::Zniszczony) {
    // The wall dialog passes a file of an older form over without a word.
    if (slup) KomunikatEdytora(e, "UWAGA", "Stara postać pliku", "Zrób konwersję", "OK");
    return false;
  }
  if (s != StanPliku::Ok) {
    KomunikatEdytora(e, "UWAGA", "Nie ma pliku", d.FileName, "OK");
    return false;
  }
  if ((r.Slup != 0) != slup) {
    KomunikatEdytora(e, "UWAGA", slup ? "To nie jest opis słupa" : "To nie jest opis ściany", "", "OK");
    return false;
  }
  return true;
}

void UstawKlase(ui::ComboBox& lista, const ShortString<6>& tekst, std::int32_t indeks) {
  if (indeks >= 0 && indeks < lista.Items().Count()) lista.SetItemIndex(indeks);
  else {
    const int i = lista.Items().IndexOf(tekst.Tekst());
    if (i >= 0) lista.SetItemIndex(i);
  }
}

// After a click of each box the dialog's sketch is drawn again.
template <class Okno>
void PrzerysujPo(Okno& f, std::initializer_list<ui::CheckBox*> pola) {
  for (ui::CheckBox* p : pola) {
    auto poprzedni = p->OnClick;
    p->OnClick = [&f, poprzedni](ui::Component* c) {
      if (poprzedni) poprzedni(c);
      f.PaintBox1.Paint();
      f.PaintBox1.Invalidate();
    };
  }
}

}  // namespace

// --- Column ------------------------------------------------------------------

void TFormSlup::PodlaczBaze(bool pokaz) {
  UstawPrzyciski(e_, SpeedButtonZapisz, SpeedButtonCzytaj, OpenDialog, SaveDialog, pokaz);
  SpeedButtonZapisz.OnClick = [this](ui::Component*) { Zapisz(); };
  SpeedButtonCzytaj.OnClick = [this](ui::Component*) { Czytaj(); };
  PaintBox1.OnPaint = [this](ui::Component*) { RysujSzkic(); };
  PrzerysujPo(*this, {&CheckBoxSlupG, &CheckBoxPgG, &CheckBoxPdG, &CheckBoxPdD, &CheckBoxFund});
  RysujSzkic();
}

void TFormSlup::RysujSzkic() {
  SzkicPodpory s;
  // The column above: while "  Słup NAD" is checked, or a shown type's.
  s.Gorny = GroupBoxSlupG.Visible();
  s.GornyPrzegub = CheckBoxPgG.Checked();
  s.DolnyPrzegubGora = CheckBoxPdG.Checked();
  s.DolnyPrzegubDol = CheckBoxPdD.Checked();
  s.Fundament = CheckBoxFund.Checked();
  RysujSzkicPodpory(PaintBox1.Canvas(), PaintBox1.Width(), GetColor(), s);
}

void TFormSlup::Zapisz() {
  if (!SprawdzPola()) return;
  const bool nad = CheckBoxSlupG.Visible() && CheckBoxSlupG.Checked();
  if (EditOpis.Text().empty()) {
    std::string o = "Słup " + Cyfry(EditHd) + "/" +
                    (CheckBoxOkrD.Checked() ? "fi=" + Cyfry(EditXd) : Cyfry(EditXd) + "/" + Cyfry(EditYd));
    if (nad)
      o += "//" + Cyfry(EditHg) + "/" +
           (CheckBoxOkrG.Checked() ? "d" + Cyfry(EditXg) : Cyfry(EditXg) + "/" + Cyfry(EditYg));
    EditOpis.SetText(o);
  }
  std::string plik;
  if (!WybierzPlikZapisu(e_, SaveDialog, KodOpisu(), plik)) return;
  TOpisSlupaSciany r{};
  r.Opis.Ustaw(EditOpis.Text());
  r.Slup = 1;
  r.Nad = nad;
  if (nad) {
    r.GornyPrzegubGora = CheckBoxPgG.Checked();
    r.GornyOkragly = CheckBoxOkrG.Checked();
    r.ModulGorny = LiczbaBazaPodporOkna(e_, EditEg);
    r.WysokoscGorna = LiczbaBazaPodporOkna(e_, EditHg);
    r.GornyX = LiczbaBazaPodporOkna(e_, EditXg);
    r.GornyY = LiczbaBazaPodporOkna(e_, EditYg);
    r.KlasaGorna.Ustaw(ComboBoxEg.Text().substr(0, 6));
    r.IndeksGorny = ComboBoxEg.ItemIndex();
  }
  r.KlasaDolna.Ustaw(ComboBoxEd.Text().substr(0, 6));
  r.IndeksDolny = ComboBoxEd.ItemIndex();
  r.ModulDolny = LiczbaBazaPodporOkna(e_, EditEd);
  r.PodatnyZ = CheckBoxPodZ.Checked();
  r.DolnyOkragly = CheckBoxOkrD.Checked();
  r.DolnyPrzegubGora = CheckBoxPdG.Checked();
  r.DolnyPrzegubDol = CheckBoxPdD.Checked();
  r.Pogrubic3x = RadioButton3x.Checked();
  r.WysokoscDolna = LiczbaBazaPodporOkna(e_, EditHd);
  r.DolnyX = LiczbaBazaPodporOkna(e_, EditXd);
  r.DolnyY = LiczbaBazaPodporOkna(e_, EditYd);
  r.CiezarDolnego = LiczbaBazaPodporOkna(e_, EditCW);
  r.Redukcja = LiczbaBazaPodporOkna(e_, EditRed);
  r.KatObrotu = LiczbaBazaPodporOkna(e_, EditKat);
  r.Fundament = CheckBoxFund.Checked();
  if (r.Fundament) {
    r.ModulC = LiczbaBazaPodporOkna(e_, EditCo);
    r.FundamentX = LiczbaBazaPodporOkna(e_, EditXf);
    r.FundamentY = LiczbaBazaPodporOkna(e_, EditYf);
  }
  if (ZapiszOpisPodpory(plik, r) != StanPliku::Ok) KomunikatEdytora(e_, "BŁĄD", "Nie można zapisać pliku", plik, "OK");
  ButtonOK.SetFocus();
}

void TFormSlup::Czytaj() {
  TOpisSlupaSciany r{};
  if (!WybierzOpis(e_, OpenDialog, true, r)) return;
  // The lists keep the stored classes while the moduli are written.
  zmianaKlasy_ = true;
  EditOpis.SetText(r.Opis.Tekst());
  CheckBoxSlupG.SetChecked(r.Nad != 0);
  UstawKlase(ComboBoxEg, r.KlasaGorna, r.IndeksGorny);
  EditEg.SetText(FormatujLiczbe(e_.Liczby, 0, r.ModulGorny) + " MPa");
  CheckBoxPgG.SetChecked(r.GornyPrzegubGora != 0);
  CheckBoxOkrG.SetChecked(r.GornyOkragly != 0);
  EditHg.SetText(TekstBazaPodporOkna(e_, r.WysokoscGorna, " m"));
  EditXg.SetText(TekstBazaPodporOkna(e_, r.GornyX, " m"));
  EditYg.SetText(TekstBazaPodporOkna(e_, r.GornyY, " m"));
  RadioButton3x.SetChecked(r.Pogrubic3x != 0);
  RadioButtonBz.SetChecked(r.Pogrubic3x == 0);
  UstawKlase(ComboBoxEd, r.KlasaDolna, r.IndeksDolny);
  EditEd.SetText(TekstBazaPodporOkna(e_, r.ModulDolny, " MPa"));
  CheckBoxPodZ.SetChecked(r.PodatnyZ != 0);
  CheckBoxOkrD.SetChecked(r.DolnyOkragly != 0);
  CheckBoxPdG.SetChecked(r.DolnyPrzegubGora != 0);
  CheckBoxPdD.SetChecked(r.DolnyPrzegubDol != 0);
  EditHd.SetText(TekstBazaPodporOkna(e_, r.WysokoscDolna, " m"));
  EditXd.SetText(TekstBazaPodporOkna(e_, r.DolnyX, " m"));
  EditYd.SetText(TekstBazaPodporOkna(e_, r.DolnyY, " m"));
  EditCW.SetText(TekstBazaPodporOkna(e_, r.CiezarDolnego, " kN/m^3"));
  EditRed.SetText(FormatujPole(e_.Liczby, 0, 4, 2, r.Redukcja));
  CheckBoxFund.SetChecked(r.Fundament != 0);
  EditCo.SetText(TekstBazaPodporOkna(e_, r.ModulC, " MPa/m"));
  EditXf.SetText(TekstBazaPodporOkna(e_, r.FundamentX, " m"));
  EditYf.SetText(TekstBazaPodporOkna(e_, r.FundamentY, " m"));
  EditKat.SetText(FormatujPole(e_.Liczby, 0, 4, 2, r.KatObrotu) + "°");
  zmianaKlasy_ = false;
  ButtonOK.SetFocus();
}

// --- Wall --------------------------------------------------------------------

TFormSciana::~TFormSciana() {
  e_.Beton.BetonWgEN = betonWgEN_;
  KoniecPrzegladaniaPrzyZamknieciu(e_, nastepny_);
}

void TFormSciana::TrybPrzepisania() {
  SpeedButtonZmien.SetCaption(e_.Beton.BetonWgEN ? "Zmień beton na B*" : "Zmień beton na C*/*");
  SpeedButtonZmien.SetVisible(true);
  // A rewritten type keeps its supports: no line is picked.
  GroupBoxWybor.SetVisible(false);
  przepisanie_ = true;
  Opisz();
}

// The class lists of the other code: the upper one its classes and
// "Inny", the lower one also "Cegła"; both at the class of the upper
// modulus (within 1 MPa), else at "Inny".
void TFormSciana::ZmienBeton() {
  e_.Beton.BetonWgEN = !e_.Beton.BetonWgEN;
  const bool en = e_.Beton.BetonWgEN;
  const int n = en ? 14 : 9;
  // Both members take the class of the task's concrete in the new list.
  const int klasa = KlasaWgModulu(e_, odniesienie_.E, false);
  for (ui::ComboBox* l : {&ComboBoxEg, &ComboBoxEd}) {
    l->Items().Clear();
    for (int k = 0; k < n; ++k) l->Items().Add(en ? kKlasyEN[k] : kKlasyPN[k]);
    l->Items().Add("Inny");
  }
  ComboBoxEd.Items().Add("Cegła");
  ComboBoxEg.SetItemIndex(klasa);
  ComboBoxEd.SetItemIndex(klasa);
  SpeedButtonZmien.SetVisible(false);
  ButtonOK.SetFocus();
}

void TFormSciana::PodlaczBaze(bool pokaz) {
  SpeedButtonZmien.SetVisible(false);
  SpeedButtonZmien.OnClick = [this](ui::Component*) { ZmienBeton(); };
  UstawPrzyciski(e_, SpeedButtonZapisz, SpeedButtonCzytaj, OpenDialog, SaveDialog, pokaz);
  SpeedButtonZapisz.OnClick = [this](ui::Component*) { Zapisz(); };
  SpeedButtonCzytaj.OnClick = [this](ui::Component*) { Czytaj(); };
  PaintBox1.OnPaint = [this](ui::Component*) { RysujSzkic(); };
  PrzerysujPo(*this, {&CheckBoxNad, &CheckBoxPgG, &CheckBoxPdG, &CheckBoxPdD, &CheckBoxFund, &CheckBoxDwie});
  RysujSzkic();
}

void TFormSciana::RysujSzkic() {
  SzkicPodpory s;
  s.DwieWarstwy = DwieWarstwy();
  s.Gorny = !s.DwieWarstwy && CheckBoxNad.Visible() && CheckBoxNad.Checked();
  s.GornyPrzegub = CheckBoxPgG.Checked();
  // The top of a wall of two layers is its upper layer's.
  s.DolnyPrzegubGora = s.DwieWarstwy ? CheckBoxPgG.Checked() : CheckBoxPdG.Checked();
  s.DolnyPrzegubDol = CheckBoxPdD.Checked();
  s.Fundament = CheckBoxFund.Checked();
  RysujSzkicPodpory(PaintBox1.Canvas(), PaintBox1.Width(), GetColor(), s);
}

void TFormSciana::Zapisz() {
  if (!SprawdzPola()) return;
  if (EditOpis.Text().empty()) {
    std::string o = "Ściana " + Cyfry(EditHd) + "/" + Cyfry(EditGd);
    if (CheckBoxNad.Visible() && CheckBoxNad.Checked()) o += "//" + Cyfry(EditHg) + "/" + Cyfry(EditGg);
    EditOpis.SetText(o);
  }
  std::string plik;
  if (!WybierzPlikZapisu(e_, SaveDialog, KodOpisu(), plik)) return;
  TOpisSlupaSciany r{};
  r.Opis.Ustaw(EditOpis.Text());
  r.Slup = 0;
  r.Nad = CheckBoxNad.Visible() && CheckBoxNad.Checked();
  r.DwieWarstwy = DwieWarstwy();
  if (r.Nad || r.DwieWarstwy) {
    r.KlasaGorna.Ustaw(ComboBoxEg.Text().substr(0, 6));
    r.IndeksGorny = ComboBoxEg.ItemIndex();
    r.ModulGorny = LiczbaBazaPodporOkna(e_, EditEg);
    r.WysokoscGorna = LiczbaBazaPodporOkna(e_, EditHg);
    r.GornyX = LiczbaBazaPodporOkna(e_, EditGg);
    r.CiezarGornego = LiczbaBazaPodporOkna(e_, EditCwg);
    r.GornyPrzegubGora = CheckBoxPgG.Checked();
  }
  r.KlasaDolna.Ustaw(ComboBoxEd.Text().substr(0, 6));
  r.IndeksDolny = ComboBoxEd.ItemIndex();
  r.ModulDolny = LiczbaBazaPodporOkna(e_, EditEd);
  r.WysokoscDolna = LiczbaBazaPodporOkna(e_, EditHd);
  r.DolnyX = LiczbaBazaPodporOkna(e_, EditGd);
  r.PodatnyZ = CheckBoxPodZ.Checked();
  r.DolnyPrzegubGora = CheckBoxPdG.Checked();
  r.DolnyPrzegubDol = CheckBoxPdD.Checked();
  r.CiezarDolnego = LiczbaBazaPodporOkna(e_, EditCW);
  r.Redukcja = LiczbaBazaPodporOkna(e_, EditRed);
  r.Fundament = CheckBoxFund.Checked();
  if (r.Fundament) {
    r.ModulC = LiczbaBazaPodporOkna(e_, EditCo);
    r.FundamentX = LiczbaBazaPodporOkna(e_, EditSzerF);
  }
  if (ZapiszOpisPodpory(plik, r) != StanPliku::Ok) KomunikatEdytora(e_, "BŁĄD", "Nie można zapisać pliku", plik, "OK");
  ButtonOK.SetFocus();
}

void TFormSciana::Czytaj() {
  TOpisSlupaSciany r{};
  if (!WybierzOpis(e_, OpenDialog, false, r)) return;
  EditOpis.SetText(r.Opis.Tekst());
  // Two layers over the height only where the model has them.
  if (CheckBoxDwie.Visible()) CheckBoxDwie.SetChecked(r.DwieWarstwy != 0);
  CheckBoxNad.SetChecked(r.Nad != 0);
  if (r.Nad || r.DwieWarstwy) {
    UstawKlase(ComboBoxEg, r.KlasaGorna, r.IndeksGorny);
    EditEg.SetText(TekstBazaPodporOkna(e_, r.ModulGorny, " MPa"));
    EditHg.SetText(TekstBazaPodporOkna(e_, r.WysokoscGorna, " m"));
    EditGg.SetText(TekstBazaPodporOkna(e_, r.GornyX, " m"));
    if (r.CiezarGornego > 0) EditCwg.SetText(TekstBazaPodporOkna(e_, r.CiezarGornego, " kN/m^3"));
    CheckBoxPgG.SetChecked(r.GornyPrzegubGora != 0);
  }
  UstawKlase(ComboBoxEd, r.KlasaDolna, r.IndeksDolny);
  EditEd.SetText(TekstBazaPodporOkna(e_, r.ModulDolny, " MPa"));
  EditHd.SetText(TekstBazaPodporOkna(e_, r.WysokoscDolna, " m"));
  EditGd.SetText(TekstBazaPodporOkna(e_, r.DolnyX, " m"));
  CheckBoxPodZ.SetChecked(r.PodatnyZ != 0);
  CheckBoxPdG.SetChecked(r.DolnyPrzegubGora != 0);
  CheckBoxPdD.SetChecked(r.DolnyPrzegubDol != 0);
  EditCW.SetText(TekstBazaPodporOkna(e_, r.CiezarDolnego, " kN/m^3"));
  EditRed.SetText(FormatujPole(e_.Liczby, 0, 4, 2, r.Redukcja));
  CheckBoxFund.SetChecked(r.Fundament != 0);
  if (r.Fundament) {
    EditCo.SetText(TekstBazaPodporOkna(e_, r.ModulC, " MPa/m"));
    EditSzerF.SetText(TekstBazaPodporOkna(e_, r.FundamentX, " m"));
  }
  ButtonOK.SetFocus();
}

}  // namespace qd6::edytor
