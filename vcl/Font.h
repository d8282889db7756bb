// A control's font: face name, height in pixels or size in points, bold,
// pitch: a fixed-pitch font falls back to another fixed-pitch face when the
// named one is missing, and quality.
// Every change is applied to the control at once. A scale (the program's
// zoom) multiplies the height or size that the program gave when the font is
// drawn; Height and Size still read what the program gave.
#pragma once

#include <functional>
#include <memory>
#include <string>

class QFont;

enum class TFontPitch { fpDefault, fpVariable, fpFixed };
// Draft quality sets the characters of scripts that need no shaping one
// after another, without the face's kerning and ligatures: long texts
// rewritten at every keystroke lay out in about half the time.
enum class TFontQuality { fqDefault, fqDraft };

class TFont {
public:
    TFont();
    ~TFont();
    TFont(const TFont &) = delete;
    TFont &operator=(const TFont &) = delete;

    std::string Name() const;
    void SetName(const std::string &Value);
    // Character height in pixels, whatever the screen's density.
    int Height() const;
    void SetHeight(int Pixels);
    // Size in points; turned into pixels at the screen's resolution.
    int Size() const;
    void SetSize(int Points);
    bool Bold() const;
    void SetBold(bool Value);
    TFontPitch Pitch() const { return pitch_; }
    void SetPitch(TFontPitch Value);
    TFontQuality Quality() const { return quality_; }
    void SetQuality(TFontQuality Value);

    // Sets every property at once, so the control takes the font once.
    void Assign(const std::string &Name, int Pixels, bool Bold, TFontPitch Pitch,
                TFontQuality Quality);
    // Multiplies the height or size as drawn; 1 draws them as given.
    double Scale() const { return scale_; }
    void SetScale(double Value);
    // Whether the program gave the font a height or a size; a font without
    // either is the owner's and does not scale here.
    bool Sized() const { return pixels_ > 0 || points_ > 0; }

    const QFont &Font() const { return *font_; }
    // Called after every change; the owning control applies the font here.
    std::function<void()> OnChange;

private:
    void Changed();

    std::unique_ptr<QFont> font_;
    // The face as the program named it; the one drawn may be its
    // substitute.
    std::string name_;
    void ApplyStyle();
    void ApplySize();

    // The height in pixels or the size in points as the program gave them
    // (0: not given), and the scale they are drawn at.
    int pixels_ = 0;
    int points_ = 0;
    double scale_ = 1.0;
    TFontPitch pitch_ = TFontPitch::fpDefault;
    TFontQuality quality_ = TFontQuality::fqDefault;
};
