// The precompiled header of the widget areas is built from this empty source.
