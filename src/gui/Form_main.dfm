object Form1: TForm1
  ClientHeight = 500
  ClientWidth = 700
  Caption = 'Quirlpad'
  Position = poScreenCenter
  Font.Name = 'MS Sans Serif'
  Font.Height = -11
  Menu = MainMenu1
  OnCreate = FormCreate
  object Panel_Main: TPanel
    AccessibleName = 'Editor'
    Align = alClient
    BevelInner = bvRaised
    BevelOuter = bvLowered
    object ToolBar1: TToolBar
      Align = alTop
      ButtonHeight = 23
      ButtonWidth = 25
      Images = ImageList1
      object ToolButton_Open: TToolButton
        Action = Action_Open
        AccessibleName = 'Open'
      end
      object ToolButton_Save: TToolButton
        Action = Action_Save
        Hint = 'Save'
      end
      object ToolButton1: TToolButton
        Style = tbsDivider
        Width = 8
      end
      object ToolButton_Rot13: TToolButton
        Action = Action_Rot13
        Hint = 'Rot13'
      end
      object ToolButton_Rot47: TToolButton
        Action = Action_Rot47
        Hint = 'Rot47'
      end
      object ToolButton2: TToolButton
        Style = tbsDivider
        Width = 8
      end
      object ToolButton_Copy: TToolButton
        Action = Action_Copy
        Hint = 'Copy'
      end
      object ToolButton_Cut: TToolButton
        Action = Action_Cut
        Hint = 'Cut'
      end
      object ToolButton_Paste: TToolButton
        Action = Action_Paste
        Hint = 'Paste'
      end
      object ToolButton3: TToolButton
        Style = tbsDivider
        Width = 8
      end
      object ToolButton_WordWrap: TToolButton
        Action = Action_WordWrap
        Hint = 'WordWrap'
        Style = tbsCheck
      end
      object ToolButton_ConvertNumbers: TToolButton
        Action = Action_ConvertNumbers
        Hint = 'Convert Numbers'
        Style = tbsCheck
      end
      object ToolButton4: TToolButton
        Style = tbsDivider
        Width = 8
      end
      object ToolButton_Close: TToolButton
        Action = Action_Close
        Hint = 'Close'
        ImageIndex = 9
      end
    end
    object RichEdit1: TRichEdit
      AccessibleName = 'Text'
      Align = alClient
      BorderStyle = bsNone
      HideSelection = True
      Lines.Strings = (
        ''
        ' ')
      PlainText = True
      PopupMenu = PopupMenu1
      ScrollBars = ssBoth
      WordWrap = False
    end
  end
  object StatusBar1: TStatusBar
    AccessibleName = 'Status Bar'
    Align = alBottom
    Height = 19
    Hint = 'Status Bar'
    SizeGrip = True
  end
  object ActionList1: TActionList
    Images = ImageList1
    object Action_Open: TAction
      ImageIndex = 0
      OnExecute = Action_OpenExecute
    end
    object Action_Save: TAction
      ImageIndex = 1
      OnExecute = Action_SaveExecute
    end
    object Action_Close: TAction
      OnExecute = Action_CloseExecute
    end
    object Action_Copy: TAction
      ImageIndex = 4
      OnExecute = Action_CopyExecute
    end
    object Action_Cut: TAction
      ImageIndex = 5
      OnExecute = Action_CutExecute
    end
    object Action_Paste: TAction
      ImageIndex = 6
      OnExecute = Action_PasteExecute
    end
    object Action_Rot13: TAction
      ImageIndex = 2
      OnExecute = Action_Rot13Execute
    end
    object Action_Rot47: TAction
      ImageIndex = 3
      OnExecute = Action_Rot47Execute
    end
    object Action_Rot13Selection: TAction
      Caption = 'Rot13 Selection'
      ImageIndex = 2
      OnExecute = Action_Rot13SelectionExecute
    end
    object Action_Rot47Selection: TAction
      Caption = 'Rot47 Selection'
      ImageIndex = 3
      OnExecute = Action_Rot47SelectionExecute
    end
    object Action_WordWrap: TAction
      ImageIndex = 7
      OnExecute = Action_WordWrapExecute
    end
    object Action_ConvertNumbers: TAction
      ImageIndex = 8
      OnExecute = Action_ConvertNumbersExecute
    end
    object Action_About: TAction
      Caption = 'About'
      OnExecute = Action_AboutExecute
    end
  end
  object ImageList1: TImageList
    Width = 16
    Height = 16
    Pictures = (
      ':/icons/open.svg'
      ':/icons/save.svg'
      ':/icons/rot13.svg'
      ':/icons/rot47.svg'
      ':/icons/copy.svg'
      ':/icons/cut.svg'
      ':/icons/paste.svg'
      ':/icons/wordwrap.svg'
      ':/icons/convert-numbers.svg'
      ':/icons/close.svg')
  end
  object OpenDialog1: TOpenDialog
    DefaultExt = 'txt'
    Filter = 'Text Files(*.txt)|*.txt|All Files(*.*)|*.*'
    Options = [ofHideReadOnly, ofEnableSizing]
  end
  object SaveDialog1: TSaveDialog
    DefaultExt = 'txt'
    Filter = 'Text Files(*.txt) |*.txt|All Files(*.*)|*.*'
    Options = [ofHideReadOnly, ofEnableSizing]
  end
  object PopupMenu1: TPopupMenu
    Images = ImageList1
    object Open: TMenuItem
      Action = Action_Open
      Caption = 'Open'
    end
    object Save: TMenuItem
      Action = Action_Save
      Caption = 'Save'
    end
    object Rot13: TMenuItem
      Action = Action_Rot13
      Caption = 'Rot13'
    end
    object Rot47: TMenuItem
      Action = Action_Rot47
      Caption = 'Rot47'
    end
    object Rot13Selection1: TMenuItem
      Action = Action_Rot13Selection
      Caption = 'Rot13 Selection'
    end
    object Rot47Selection1: TMenuItem
      Action = Action_Rot47Selection
      Caption = 'Rot47 Selection'
    end
  end
  object MainMenu1: TMainMenu
    Images = ImageList1
    object File1: TMenuItem
      Caption = 'File'
      object ActionOpen1: TMenuItem
        Action = Action_Open
        Caption = 'Open'
        ShortCut = 16463
      end
      object ActionSave1: TMenuItem
        Action = Action_Save
        Caption = 'Save'
        ShortCut = 16467
      end
      object ActionRot131: TMenuItem
        Action = Action_Rot13
        Caption = 'Rot13'
        ShortCut = 16466
      end
      object ActionRot471: TMenuItem
        Action = Action_Rot47
        Caption = 'Rot47'
        ShortCut = 16453
      end
      object ActionClose1: TMenuItem
        Action = Action_Close
        Caption = 'Close'
        ImageIndex = 9
        ShortCut = 16465
      end
    end
    object Edit1: TMenuItem
      Caption = 'Edit'
      object ActionCopy1: TMenuItem
        Action = Action_Copy
        Caption = 'Copy'
        ShortCut = 16451
      end
      object ActionCut1: TMenuItem
        Action = Action_Cut
        Caption = 'Cut'
        ShortCut = 16472
      end
      object ActionPaste1: TMenuItem
        Action = Action_Paste
        Caption = 'Paste'
        ShortCut = 16464
      end
      object ActionRot13Selection1: TMenuItem
        Action = Action_Rot13Selection
        Caption = 'Rot13 Selection'
        ShortCut = 24658
      end
      object ActionRot47Selection1: TMenuItem
        Action = Action_Rot47Selection
        Caption = 'Rot47 Selection'
        ShortCut = 24645
      end
    end
    object About1: TMenuItem
      Action = Action_About
    end
  end
end
