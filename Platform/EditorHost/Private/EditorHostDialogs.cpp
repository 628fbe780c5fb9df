// The drivers through which scripts answer the headless editor's dialogs and read its clipboard
// and notifications.
#include "EditorHostDialogs.h"
#include "HAL/PlatformApplicationMisc.h"
#include "Misc/MessageDialog.h"
#include "DesktopPlatformModule.h"
#include "Dialogs/DlgPickPath.h"
#include "Dialogs/DlgPickAssetPath.h"
#include "Framework/Notifications/NotificationManager.h"
#include "Styling/AppStyle.h"

namespace
{
	// Tries each value from 0 to Count-1 and matches its LexToString name exactly, case included;
	// an unknown name raises ValueError in Python.
	template <typename EnumType, int32 Count>
	EnumType ParseEnumName(const std::string& Name)
	{
		for (int32 Value = 0; Value < Count; ++Value)
		{
			if (FString(LexToString((EnumType)Value)) == FString(Name)) { return (EnumType)Value; }
		}
		throw py::value_error("unknown dialog answer: " + Name);
	}

	py::object OptionalText(const TOptional<FString>& Text)
	{
		// An unset answer becomes None, so a cancelled picker reads as None in Python.
		return Text.IsSet() ? py::object(py::str(Text.GetValue().ToStd())) : py::object(py::none());
	}

	TOptional<FString> ToOptionalText(const std::optional<std::string>& Text)
	{
		return Text ? TOptional<FString>(FString(*Text)) : TOptional<FString>();
	}

	std::vector<std::string> ToStdStrings(const TArray<FString>& Texts)
	{
		std::vector<std::string> Result;
		for (const FString& Text : Texts) { Result.push_back(Text.ToStd()); }
		return Result;
	}

	py::list MessageDialogs()
	{
		py::list Result;
		for (const FMessageDialog::FShownDialog& Dialog : FMessageDialog::GetShownDialogs())
		{
			// The type and answer enums are given by their LexToString names, the same names that
			// queue_message_dialog_answer accepts.
			Result.append(py::dict(py::arg("type") = FString(LexToString(Dialog.MessageType)).ToStd(), py::arg("message") = Dialog.Message.ToStd(),
				py::arg("title") = Dialog.Title.ToStd(), py::arg("answer") = FString(LexToString(Dialog.Answer)).ToStd()));
		}
		return Result;
	}

	const char* DialogKindName(FDesktopPlatformModule::EDialogKind Kind)
	{
		switch (Kind)
		{
		case FDesktopPlatformModule::EDialogKind::OpenFile: return "open_file";
		case FDesktopPlatformModule::EDialogKind::SaveFile: return "save_file";
		// OpenDirectory, and any other kind, reads as "folder".
		default: return "folder";
		}
	}

	py::list FileDialogs()
	{
		py::list Result;
		for (const FDesktopPlatformModule::FShownDialog& Dialog : FDesktopPlatformModule::GetShownDialogs())
		{
			// Only whether a parent window was given is exposed, not the handle; multiple is read
			// from the flags.
			Result.append(py::dict(py::arg("kind") = DialogKindName(Dialog.Kind), py::arg("title") = Dialog.Title.ToStd(),
				py::arg("default_path") = Dialog.DefaultPath.ToStd(), py::arg("default_file") = Dialog.DefaultFile.ToStd(),
				py::arg("file_types") = Dialog.FileTypes.ToStd(), py::arg("multiple") = (Dialog.Flags & EFileDialogFlags::Multiple) != 0,
				py::arg("has_parent_window") = Dialog.ParentWindowHandle != nullptr, py::arg("confirmed") = Dialog.Answer.bConfirmed,
				py::arg("paths") = ToStdStrings(Dialog.Answer.Paths)));
		}
		return Result;
	}

	py::list PathPickers()
	{
		py::list Result;
		for (const SDlgPickPath::FShownPicker& Picker : SDlgPickPath::GetShownPickers())
		{
			Result.append(py::dict(py::arg("title") = Picker.Title.ToStd(), py::arg("default_path") = Picker.DefaultPath.ToStd(),
				py::arg("answer") = OptionalText(Picker.Answer)));
		}
		return Result;
	}

	py::list AssetPathPickers()
	{
		py::list Result;
		for (const SDlgPickAssetPath::FShownPicker& Picker : SDlgPickAssetPath::GetShownPickers())
		{
			Result.append(py::dict(py::arg("title") = Picker.Title.ToStd(), py::arg("default_path") = Picker.DefaultAssetPath.ToStd(),
				py::arg("allow_read_only_folders") = Picker.bAllowReadOnlyFolders, py::arg("answer") = OptionalText(Picker.Answer)));
		}
		return Result;
	}

	py::object BrushResource(const FSlateBrush* Brush)
	{
		// A null brush gives None rather than a name.
		return Brush ? py::object(py::str(Brush->GetResourceName().ToString().ToStd())) : py::object(py::none());
	}

	py::list Notifications()
	{
		py::list Result;
		for (const TSharedRef<SNotificationItem>& Item : FSlateNotificationManager::Get().GetShownNotifications())
		{
			const FNotificationInfo& Info = Item->GetInfo();
			const TOptional<double> ExpireTime = Item->GetExpireTime();
			// Width and expire time are None when unset; shown_time and fade_out_duration are
			// passed as the item holds them.
			Result.append(py::dict(py::arg("text") = Item->GetText().ToString().ToStd(), py::arg("icon") = BrushResource(Info.Image),
				py::arg("width") = Info.WidthOverride.IsSet() ? py::object(py::float_(Info.WidthOverride.Get())) : py::object(py::none()),
				py::arg("shown_time") = Item->GetShownTime(),
				py::arg("expire_time") = ExpireTime.IsSet() ? py::object(py::float_(ExpireTime.GetValue())) : py::object(py::none()),
				py::arg("fade_out_duration") = Info.FadeOutDuration, py::arg("hyperlink_text") = Item->GetHyperlinkText().ToString().ToStd()));
		}
		return Result;
	}

	bool ClickNotificationHyperlink(int Index)
	{
		const TArray<TSharedRef<SNotificationItem>> Shown = FSlateNotificationManager::Get().GetShownNotifications();
		// Shown is a copy, indexed from 0 in the order notifications lists them; an index outside
		// it gives False without clicking anything.
		return Shown.IsValidIndex(Index) && Shown[Index]->ClickHyperlink();
	}

	void ResetDialogs()
	{
		// Clears all four kinds of dialog record and answer queue at once; the clipboard and
		// notifications are untouched.
		FMessageDialog::ResetStandIn();
		FDesktopPlatformModule::ResetStandIn();
		SDlgPickPath::ResetStandIn();
		SDlgPickAssetPath::ResetStandIn();
	}
}

void RegisterEditorHostDialogDrivers(py::module_& Module)
{
	// Pastes into a fresh string, so an empty clipboard gives "".
	Module.def("clipboard", []() { FString Text; FPlatformApplicationMisc::ClipboardPaste(Text); return Text.ToStd(); }, "The text on the clipboard.");
	Module.def("set_clipboard", [](const std::string& Text) { FPlatformApplicationMisc::ClipboardCopy(Text.c_str()); });

	// A Count of Continue + 1 makes every value from 0 through Continue a candidate name.
	Module.def("queue_message_dialog_answer", [](const std::string& Answer) { FMessageDialog::QueueAnswer(ParseEnumName<EAppReturnType::Type, EAppReturnType::Continue + 1>(Answer)); },
		py::arg("answer"), "The button that the next message box is closed with: Yes, No, YesAll, NoAll, Cancel, Ok, Retry or Continue.");
	Module.def("message_dialogs", &MessageDialogs, "Every message box shown: type, message, title and answer.");
	Module.def("queue_file_dialog_answer", [](const std::optional<std::vector<std::string>>& Paths, int FilterIndex)
	{
		FDesktopPlatformModule::FDialogAnswer Answer;
		// None means no confirmation and no paths; an empty list still confirms, with no paths.
		// Example: (["a.json"], 1) confirms a.json with file-type pair 1.
		Answer.bConfirmed = Paths.has_value();
		for (const std::string& Path : Paths.value_or(std::vector<std::string>())) { Answer.Paths.Add(FString(Path)); }
		Answer.FilterIndex = FilterIndex;
		FDesktopPlatformModule::QueueAnswer(Answer);
	}, py::arg("paths"), py::arg("filter_index") = 0, "The paths that the next file or folder dialog confirms; None cancels it.");
	Module.def("file_dialogs", &FileDialogs, "Every file or folder dialog shown.");
	// None leaves the optional unset, which is queued as a cancel.
	Module.def("queue_path_picker_answer", [](const std::optional<std::string>& Path) { SDlgPickPath::QueueAnswer(ToOptionalText(Path)); },
		py::arg("path"), "The folder that the next content-folder picker chooses; None cancels it.");
	Module.def("path_pickers", &PathPickers, "Every content-folder picker shown.");
	Module.def("queue_asset_path_picker_answer", [](const std::optional<std::string>& Path) { SDlgPickAssetPath::QueueAnswer(ToOptionalText(Path)); },
		py::arg("path"), "The full asset path that the next asset-path picker chooses; None cancels it.");
	Module.def("asset_path_pickers", &AssetPathPickers, "Every asset-path picker shown.");
	Module.def("reset_dialogs", &ResetDialogs, "Forgets the dialogs shown and the answers still queued.");

	Module.def("notifications", &Notifications, "The toast notifications on screen now, oldest first.");
	Module.def("click_notification_hyperlink", &ClickNotificationHyperlink, py::arg("index"), "Clicks the hyperlink of the toast at that place; whether it ran.");
	// Removes the notifications on screen, so notifications then returns an empty list.
	Module.def("clear_notifications", []() { FSlateNotificationManager::Get().ResetStandIn(); });
	Module.def("app_style_brush", [](const std::string& Name) { return BrushResource(FAppStyle::GetBrush(FName(Name.c_str()))); },
		py::arg("name"), "The resource name of a brush of the application style.");
}
