object Form2: TForm2
  BorderStyle = bsToolWindow
  Caption = 'About Quirlpad v.2'
  ClientHeight = 224
  ClientWidth = 389
  Left = 346
  Top = 250
  Position = poDesigned
  Font.Name = 'MS Sans Serif'
  Font.Height = -11
  OnCreate = FormCreate
  object Image1: TImage
    AccessibleName = 'Two golden rings on a pale blue background'
    Left = 0
    Top = 0
    Width = 393
    Height = 225
    Picture = ':/pictures/about.jpg'
  end
  object Bevel1: TBevel
    Left = 5
    Top = 5
    Width = 225
    Height = 124
    Style = bsRaised
  end
  object Label1: TLabel
    Left = 8
    Top = 8
    Width = 104
    Height = 16
    Caption = 'Quirlpad v2.0a'
    Font.Name = 'MS Sans Serif'
    Font.Height = -13
    Font.Style = [fsBold]
    Transparent = True
  end
  object Label2: TLabel
    Left = 8
    Top = 24
    Width = 217
    Height = 97
    AutoSize = False
    Transparent = True
    WordWrap = True
  end
  object Button1: TButton
    Left = 5
    Top = 195
    Width = 73
    Height = 25
    Caption = '&Close'
    Default = True
    OnClick = Button1Click
  end
end
